#include "services/downloads/LevelFileDownloaders.h"

#include "core/common/Unpacker.h"
#include "engine/files/FileSystem.h"
#include "engine/files/ReadBounds.h"
#include "engine/files/Settings.h"
#include "services/catalogue/LevelFiles.h"

#include <fmt/format.h>

namespace zx {
namespace {

constexpr std::string_view kPictureVersion = "Level_Button_Graphics_";
constexpr std::string_view kPartsVersion = "Level_Button_Parts_Graphics_";
constexpr std::string_view kJackpotVersion = "Level_Jackpot_json_";

std::string versionKey(std::string_view prefix, int levelId) {
    return fmt::format("{}{}", prefix, levelId);
}

bool save(const std::string& path, std::string_view bytes) {
    return !bytes.empty() && engine::files().write(path, bytes);
}

} // namespace

bool LevelFileDownloader::hasCurrentVersion(std::string_view keyPrefix) const {
    const std::string key = versionKey(keyPrefix, levelId());
    return engine::settings().contains(key) && engine::settings().getString(key) == row().updatedAt;
}

void LevelFileDownloader::finishVersion(std::string_view keyPrefix, bool stored) {
    if (stored) {
        engine::settings().setString(versionKey(keyPrefix, levelId()), row().updatedAt);
        engine::settings().flush();
    }
    sendCallback(stored);
}

bool LevelButtonDownloader::isDownloadNeeded() const {
    const bool hasUrl = !row().partsUrl.empty() || !row().buttonUrl.empty();
    if (hasUrl && !LevelFiles::buttonResolution(levelId(), m_resolutionName).isCurrent())
        return true;
    if (hasCurrentVersion(kPictureVersion) || hasCurrentVersion(kPartsVersion))
        return false;
    return (!row().partsUrl.empty() &&
            !engine::files().exists(LevelFiles::getLevelButtonPartsGraphicsPath(levelId()))) ||
           (!row().buttonUrl.empty() && !engine::files().exists(LevelFiles::getLevelButtonGraphicsPath(levelId())));
}

void LevelButtonDownloader::downloadLevelButtonGraphics(const std::string& url) {
    if (!isDownloadNeeded())
        sendCallback(true);
    else if (url.find(".zip") != std::string::npos)
        fetch(url, std::bind_front(&LevelButtonDownloader::zipRequestCompleted, this));
    else
        fetch(url, std::bind_front(&LevelButtonDownloader::fileRequestCompleted, this));
}

void LevelButtonDownloader::zipRequestCompleted(std::string_view bytes) {
    const std::string folder = LevelFiles::getLevelButtonPartsGraphicsDirectoryPath(levelId());
    finishButton(kPartsVersion, !bytes.empty() && unpackArchive(bytes, folder));
}

void LevelButtonDownloader::fileRequestCompleted(std::string_view bytes) {
    finishButton(kPictureVersion, save(LevelFiles::getLevelButtonGraphicsPath(levelId()), bytes));
}

void LevelButtonDownloader::finishButton(std::string_view keyPrefix, bool stored) {
    if (stored)
        LevelFiles::buttonResolution(levelId(), m_resolutionName).record();
    finishVersion(keyPrefix, stored);
}

bool LevelJackpotJsonDownloader::isDownloadNeeded() const {
    return !row().jackpotUrl.empty() &&
           (!hasCurrentVersion(kJackpotVersion) ||
            !engine::files().exists(LevelFiles::getLevelJackpotJsonFileNameWithPath(levelId())));
}

void LevelJackpotJsonDownloader::downloadLevelJackpotJson() {
    if (isDownloadNeeded())
        fetch(row().jackpotUrl, std::bind_front(&LevelJackpotJsonDownloader::fileRequestCompleted, this),
              engine::bounds::kDocumentBytes);
    else
        sendCallback(true);
}

void LevelJackpotJsonDownloader::fileRequestCompleted(std::string_view bytes) {
    finishVersion(kJackpotVersion, save(LevelFiles::getLevelJackpotJsonFileNameWithPath(levelId()), bytes));
}

} // namespace zx
