#pragma once

#include "core/common/ArtResolution.h"

#include <string>

// Where a level's files lie, and which bundle is installed. Folders end with "/".
namespace zx::LevelFiles {

inline constexpr const char* kPartsInfoName = "Level_Button_Parts_Info.json";
// In the level's folder
inline constexpr const char* kDefinitionName = "LevelConfig.json";

// Shipped
std::string shippedFolder(int levelId);
std::string shippedJackpot(int levelId);
std::string buttonLayout(int designId);

// Downloaded; these are absolute
std::string bundleFolder(int levelId);
// Where a download is unpacked before it takes the place of the installed bundle.
std::string bundleUpdateFolder(int levelId);
std::string getLevelButtonPartsGraphicsDirectoryPath(int levelId);
// The parts-info file.
std::string getLevelButtonPartsGraphicsPath(int levelId);
std::string getLevelButtonGraphicsPath(int levelId);
std::string getLevelJackpotJsonFileNameWithPath(int levelId);
// How every level's bundle folder and its update's begin, and every button's parts folder.
std::string bundleFoldersStart();
std::string buttonPartsFoldersStart();

inline constexpr int kNeverDownloaded = -1;
// Lower than any bundle's version, so the level is fetched again as an update.
inline constexpr int kFolderDeleted = -2;

int installedVersion(int levelId);
// Flushes the settings store.
void setInstalledVersion(int levelId, int version);

// The resolution class whose pictures the installed bundle holds, against `current`, the class that the game runs at.
// None is recorded for a bundle that an earlier version of the game installed.
ArtResolution bundleResolution(int levelId, std::string current);
// Likewise for the button's picture or parts.
ArtResolution buttonResolution(int levelId, std::string current);

} // namespace zx::LevelFiles
