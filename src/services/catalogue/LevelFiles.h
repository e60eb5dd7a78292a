#pragma once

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

inline constexpr int kNeverDownloaded = -1;
// Lower than any bundle's version, so the level is fetched again as an update.
inline constexpr int kFolderDeleted = -2;

int installedVersion(int levelId);
// Flushes the settings store.
void setInstalledVersion(int levelId, int version);

// The resolution class ("HDR", "HD" or "SD") whose pictures the installed bundle holds; "" when none is recorded, as
// for a bundle that an earlier version of the game installed.
std::string installedResolution(int levelId);
// Does not flush.
void setInstalledResolution(int levelId, const std::string& resolutionName);
// Likewise for the button's picture or parts.
std::string buttonResolution(int levelId);
void setButtonResolution(int levelId, const std::string& resolutionName);

} // namespace zx::LevelFiles
