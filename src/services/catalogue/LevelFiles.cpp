/*
 * Builds the paths of a level's files as plain strings, without looking whether anything is there,
 * and keeps what is installed in the settings store. Downloaded files share one folder under the
 * writable path, while shipped ones have relative paths. The settings are held per level, under
 * keys made from its id.
 */
#include "services/catalogue/LevelFiles.h"

#include "engine/files/FileSystem.h"
#include "engine/files/Settings.h"

#include <fmt/format.h>

namespace zx::LevelFiles {
namespace {

std::string root() {
    return engine::files().writablePath() + "ModuleLevelConfig/";
}

// These keys live on in players' settings. With another text here, installed levels would read as
// never downloaded.
std::string versionKey(int levelId) {
    return fmt::format("LEVEL_BUNDLE_VERSION_{}", levelId);
}

std::string resolutionKey(int levelId) {
    return fmt::format("LEVEL_BUNDLE_RESOLUTION_{}", levelId);
}

std::string buttonResolutionKey(int levelId) {
    return fmt::format("Level_Button_Resolution_{}", levelId);
}

} // namespace

std::string shippedFolder(int levelId) {
    return fmt::format("levels/level{}/", levelId);
}

// Level 3 gives "levels/level3/Jackpot3.json".
std::string shippedJackpot(int levelId) {
    return fmt::format("{}Jackpot{}.json", shippedFolder(levelId), levelId);
}

std::string buttonLayout(int designId) {
    return fmt::format("LevelButton_{}.csb", designId);
}

// A bare prefix that also begins the "LevelParts_" folders beside it; only a digit after it marks
// a bundle's folder or its update's.
std::string bundleFoldersStart() {
    return root() + "Level";
}

std::string buttonPartsFoldersStart() {
    return root() + "LevelParts_";
}

std::string bundleFolder(int levelId) {
    return fmt::format("{}{}/", bundleFoldersStart(), levelId);
}

// For level 3 this is "Level3.update/", next to the installed "Level3/".
std::string bundleUpdateFolder(int levelId) {
    return fmt::format("{}Level{}.update/", root(), levelId);
}

std::string getLevelButtonPartsGraphicsDirectoryPath(int levelId) {
    return fmt::format("{}{}/", buttonPartsFoldersStart(), levelId);
}

std::string getLevelButtonPartsGraphicsPath(int levelId) {
    return getLevelButtonPartsGraphicsDirectoryPath(levelId) + kPartsInfoName;
}

std::string getLevelButtonGraphicsPath(int levelId) {
    return getLevelButtonPartsGraphicsDirectoryPath(levelId) + "Base_Sprite.png";
}

std::string getLevelJackpotJsonFileNameWithPath(int levelId) {
    return fmt::format("{}Jackpot{}.json", root(), levelId);
}

int installedVersion(int levelId) {
    return engine::settings().getInt(versionKey(levelId), kNeverDownloaded);
}

void setInstalledVersion(int levelId, int version) {
    engine::settings().setInt(versionKey(levelId), version);
    engine::settings().flush();
}

ArtResolution bundleResolution(int levelId, std::string current) {
    return {resolutionKey(levelId), std::move(current)};
}

// Has a key apart from the bundle's, since button and bundle are downloaded separately and may be
// of different resolutions.
ArtResolution buttonResolution(int levelId, std::string current) {
    return {buttonResolutionKey(levelId), std::move(current)};
}

} // namespace zx::LevelFiles
