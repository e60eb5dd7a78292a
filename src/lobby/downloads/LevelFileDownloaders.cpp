/*
 * Decides whether a level's button graphics or jackpot file has to be fetched, stores what
 * arrives, and notes its version in the settings. Both public downloads go through fetchVersion(),
 * or straight to finish() when nothing is needed, so the caller gets an end either way.
 */
#include "lobby/downloads/LevelFileDownloaders.h"

#include "core/common/Unpacker.h"
#include "engine/files/FileSystem.h"
#include "engine/files/Settings.h"
#include "lobby/catalogue/LevelFiles.h"

#include <fmt/format.h>

namespace zx {
namespace {

constexpr std::string_view kPictureVersion = "Level_Button_Graphics_";
constexpr std::string_view kPartsVersion = "Level_Button_Parts_Graphics_";
constexpr std::string_view kJackpotVersion = "Level_Jackpot_json_";

// The jackpot prefix and level 12 give "Level_Jackpot_json_12".
std::string versionKey(std::string_view prefix, int levelId) {
    return fmt::format("{}{}", prefix, levelId);
}

// The path is moved into the returned function, which runs only when the reply has come.
auto saveAs(std::string path) {
    return [path = std::move(path)](std::string_view bytes) { return engine::files().write(path, bytes); };
}

auto unpackInto(std::string folder) {
    return [folder = std::move(folder)](std::string_view bytes) { return unpackArchive(bytes, folder); };
}

} // namespace

bool LevelFileDownloader::hasCurrentVersion(std::string_view keyPrefix) const {
    const std::string key = versionKey(keyPrefix, levelId());
    // A missing key never counts as current, even if the row's updatedAt is empty.
    return engine::settings().contains(key) && engine::settings().getString(key) == row().updatedAt;
}

void LevelFileDownloader::fetchVersion(const std::string& url, std::string_view keyPrefix,
                                       std::function<bool(std::string_view)> store) {
    fetch(url, std::move(store), [this, key = versionKey(keyPrefix, levelId())](bool stored) {
        // Noting the version any earlier would mark a file as current that never arrived. After a
        // failure the old entry stays, so a stale version is still stale at the next check.
        if (stored) {
            engine::settings().setString(key, row().updatedAt);
            engine::settings().flush();
        }
        finish(stored);
    });
}

bool LevelButtonDownloader::isDownloadNeeded() const {
    if (hasCurrentVersion(kPictureVersion) || hasCurrentVersion(kPartsVersion))
        return false;
    return (!row().partsUrl.empty() && !engine::files().exists(LevelFiles::partsInfo(levelId()))) ||
           (!row().buttonUrl.empty() && !engine::files().exists(LevelFiles::buttonPicture(levelId())));
}

void LevelButtonDownloader::downloadLevelButtonGraphics(const std::string& url) {
    if (!isDownloadNeeded())
        finish(true);
    else if (url.find(".zip") != std::string::npos)
        fetchVersion(url, kPartsVersion, unpackInto(LevelFiles::partsFolder(levelId())));
    else
        fetchVersion(url, kPictureVersion, saveAs(LevelFiles::buttonPicture(levelId())));
}

bool LevelJackpotJsonDownloader::isDownloadNeeded() const {
    // The version alone is not enough: a file that has gone from the disk is fetched again.
    return !row().jackpotUrl.empty() &&
           (!hasCurrentVersion(kJackpotVersion) || !engine::files().exists(LevelFiles::jackpot(levelId())));
}

void LevelJackpotJsonDownloader::downloadLevelJackpotJson() {
    if (isDownloadNeeded())
        fetchVersion(row().jackpotUrl, kJackpotVersion, saveAs(LevelFiles::jackpot(levelId())));
    else
        finish(true);
}

} // namespace zx
