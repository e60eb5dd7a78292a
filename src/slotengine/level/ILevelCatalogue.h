#pragma once

#include <string>

namespace zx {

// Where a level's files are.
struct LevelListing {
    bool isLocal = true;        // ships with the app
    bool needsDownload = false; // its bundle is missing or out of date
    std::string downloadFolder; // absolute, with a final "/"
    std::string buttonImagePath;
};

// What the slot engine asks of the lobby's catalogue of levels.
class ILevelCatalogue {
public:
    virtual ~ILevelCatalogue() = default;

    virtual LevelListing describeLevel(int levelIndex) const = 0;
};

} // namespace zx
