/*
 * Points the engine's file search at one bonus game's folder for a level, and takes it away again.
 * Paths are recognised by folderName, so removal needs no record of what was added.
 */
#include "features/bonusgames/BonusGameResources.h"

#include "core/common/ResolutionSelector.h"
#include "engine/files/FileSystem.h"
#include "services/catalogue/LevelConfigHandler.h"

#include <fmt/format.h>

namespace zx {

using engine::files;

void BonusGameResources::addSearchPath(int levelIndex) const {
    // Drops the paths of an earlier level first, so they neither pile up nor supply the wrong
    // files.
    removeSearchPath();
    const std::string resolution = ResolutionSelector::getResultionString();
    const std::string downloaded =
        fmt::format("{}gfx/{}/{}", LevelConfigHandler::getLevelPathByIndex(levelIndex), resolution, folderName);
    const std::string shipped =
        fmt::format("{}{}", LevelConfigHandler::getLocalLevelPathByIndex(levelIndex), folderName);

    std::string folder(folderName);
    // A downloaded folder wins, then a shipped one that has the layout file; failing both, the
    // bare folder name is used.
    if (files().directoryExists(downloaded))
        folder = downloaded;
    else if (files().exists(fmt::format("{}/{}", shipped, layoutFile)))
        folder = shipped;
    files().addSearchPath(folder + "/" + resolution);
    files().addSearchPath(folder);
}

void BonusGameResources::removeSearchPath() const {
    std::vector<std::string> paths = files().searchPaths();
    // Matches folderName anywhere in a path, which catches the resolution subfolder as well.
    std::erase_if(paths, [this](const std::string& path) { return path.find(folderName) != std::string::npos; });
    files().setSearchPaths(std::move(paths));
}

} // namespace zx
