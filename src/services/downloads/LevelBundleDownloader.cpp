#include "services/downloads/LevelBundleDownloader.h"

#include "core/analytics/AnalyticsHandler.h"
#include "core/common/CommonModuleUtils.h"
#include "core/common/Unpacker.h"
#include "engine/animation/Layout.h"
#include "engine/files/FileSystem.h"
#include "services/catalogue/LevelFiles.h"
#include "services/downloads/LevelBundleCheck.h"

#include <filesystem>

namespace zx {
namespace {

using engine::files;

// Puts the new folder where the installed one was, in one step, and lets the installed one go.
bool replaceFolder(const std::string& installed, const std::string& update) {
    if (!files().directoryExists(installed))
        return files().rename(update, installed);
    return files().exchange(update, installed) && files().removeDirectory(update);
}

// Pictures for another window size are of no use once those for this one are whole, and a later update would leave
// them behind its version.
bool removeOtherResolutions(const std::string& folder, const std::string& resolutionName) {
    std::error_code error;
    bool removed = true;
    for (const auto& entry : std::filesystem::directory_iterator(folder + "gfx/", error)) {
        if (entry.is_directory(error) && entry.path().filename() != resolutionName)
            removed = files().removeDirectory(entry.path().string()) && removed;
    }
    return removed;
}

} // namespace

bool LevelBundleDownloader::isDownloadNeeded(const LevelConfigModel& row) {
    return LevelFiles::installedVersion(row.levelId) == LevelFiles::kNeverDownloaded;
}

bool LevelBundleDownloader::isUpdateNeeded(const LevelConfigModel& row, const std::string& resolutionName) {
    return LevelFiles::installedVersion(row.levelId) < row.bundleVersion ||
           !LevelFiles::bundleResolution(row.levelId, resolutionName).isCurrent();
}

void LevelBundleDownloader::downloadLevelBundle(bool updateOnly) {
    AnalyticsHandler::postCrashlyticsCustomLog(
        fmt::format("Download level bundle for level {}, UpdateOnly is {:d}", levelId(), updateOnly));
    if (!isUpdateNeeded(row(), m_resolutionName) && (updateOnly || !isDownloadNeeded(row())))
        return sendCallback(true);

    m_updateOnly = updateOnly;
    m_startTime = CommonModuleUtils::getCurrentTimeInSeconds();
    // Files of the installed version that the new archives lack are kept; of one that cannot be copied (a damaged
    // folder may hold what is no plain file), none, and the new archives must make the level whole alone.
    const std::string installed = LevelFiles::bundleFolder(levelId());
    const std::string folder = LevelFiles::bundleUpdateFolder(levelId());
    files().removeDirectory(folder);
    if (files().directoryExists(installed) && !files().copyDirectory(installed, folder))
        files().removeDirectory(folder);
    requestArchive(row().gfxBundleUrl, fmt::format("{}gfx/{}/", folder, m_resolutionName));
    requestArchive(row().commonBundleUrl, folder);
    requestArchive(row().sfxBundleUrl, folder + "sfx/");
    engine::dispatch(kLevelBundleDownloadStarted, levelId());
}

void LevelBundleDownloader::requestArchive(const std::string& url, std::string folder) {
    // Beside the update's folder, which becomes the installed one.
    const std::string update = LevelFiles::bundleUpdateFolder(levelId());
    std::string archive =
        fmt::format("{}.{}.zip", std::string_view(update).substr(0, update.size() - 1), m_requestsLeft++);
    fetchToFile(url, archive, kSizeLimit,
                [this, archive, folder = std::move(folder)](std::optional<DownloadFailure> failure) {
                    fileRequestCompleted(failure, archive, folder);
                });
}

void LevelBundleDownloader::fileRequestCompleted(std::optional<DownloadFailure> fetchFailure,
                                                 const std::string& archive, const std::string& folder) {
    // Once one archive has failed, the others need not be written.
    if (!m_failure)
        m_failure = fetchFailure;
    if (!m_failure && !m_unpacker.unpackFile(archive, folder))
        m_failure = m_unpacker.failure();
    files().removeFile(archive);
    if (--m_requestsLeft > 0)
        return engine::dispatch(kLevelBundleDownloadProgress, {levelId(), m_requestsLeft});
    if (!m_failure && !installUpdateFolder())
        m_failure = DownloadFailure::Refused;
    files().removeDirectory(LevelFiles::bundleUpdateFolder(levelId()));
    if (!m_failure) {
        synchLocalVersionToUserDefaults();
        postDownloadTimeEvent();
    }
    sendCallback(!m_failure);
}

bool LevelBundleDownloader::installUpdateFolder() const {
    const std::string folder = LevelFiles::bundleUpdateFolder(levelId());
    // A bundle that the game cannot open would be installed for good.
    return LevelBundleCheck(folder, m_resolutionName).isWhole() && removeOtherResolutions(folder, m_resolutionName) &&
           replaceFolder(LevelFiles::bundleFolder(levelId()), folder);
}

void LevelBundleDownloader::synchLocalVersionToUserDefaults() const {
    LevelFiles::bundleResolution(levelId(), m_resolutionName).record();
    LevelFiles::setInstalledVersion(levelId(), row().bundleVersion);
    // An earlier version's layouts lay under the same paths.
    engine::clearLayoutCache();
}

void LevelBundleDownloader::postDownloadTimeEvent() const {
    const double seconds = CommonModuleUtils::getCurrentTimeInSeconds() - m_startTime;
    AnalyticsHandler::postCustomEvent(
        "DebugLevelDownloadTime",
        AnalyticsParameters{{std::to_string(levelId()), CommonModuleUtils::getStringFromDouble(seconds)}});
}

} // namespace zx
