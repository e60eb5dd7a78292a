#pragma once

#include <string_view>

namespace zx {

// Where a bonus game's art is. A level may bring a look of its own, in a folder of the same name as the shared one.
struct BonusGameResources {
    std::string_view folderName;
    // A shipped level's folder counts only when it has this file.
    std::string_view layoutFile;

    // Replaces the paths of whichever level played the game last.
    void addSearchPath(int levelIndex) const;
    void removeSearchPath() const;
};

} // namespace zx
