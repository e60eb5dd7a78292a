#include "services/downloads/LevelBundleDownloader.h"

#include "core/analytics/AnalyticsHandler.h"
#include "core/common/CommonModuleUtils.h"
#include "core/common/Unpacker.h"
#include "engine/animation/Layout.h"
#include "services/catalogue/LevelFiles.h"

namespace zx {

bool LevelBundleDownloader::isDownloadNeeded(const LevelConfigModel& row) {
    return LevelFiles::installedVersion(row.levelId) == LevelFiles::kNeverDownloaded;
}

bool LevelBundleDownloader::isUpdateNeeded(const LevelConfigModel& row) {
    return LevelFiles::installedVersion(row.levelId) < row.bundleVersion;
}

void LevelBundleDownloader::downloadLevelBundle(bool updateOnly) {
    AnalyticsHandler::postCrashlyticsCustomLog(
        fmt::format("Download level bundle for level {}, UpdateOnly is {:d}", levelId(), updateOnly));
    if (!isUpdateNeeded(row()) && (updateOnly || !isDownloadNeeded(row())))
        return sendCallback(true);

    m_updateOnly = updateOnly;
    m_startTime = CommonModuleUtils::getCurrentTimeInSeconds();
    const std::string folder = LevelFiles::bundleFolder(levelId());
    requestArchive(row().gfxBundleUrl, fmt::format("{}gfx/{}/", folder, m_resolutionName));
    requestArchive(row().commonBundleUrl, folder);
    requestArchive(row().sfxBundleUrl, folder + "sfx/");
    engine::dispatch(kLevelBundleDownloadStarted, levelId());
}

void LevelBundleDownloader::requestArchive(const std::string& url, std::string folder) {
    ++m_requestsLeft;
    fetch(url, [this, folder = std::move(folder)](std::string_view bytes) { fileRequestCompleted(bytes, folder); });
}

void LevelBundleDownloader::fileRequestCompleted(std::string_view bytes, const std::string& folder) {
    if (bytes.empty() || !unpackArchive(bytes, folder))
        m_hasFailed = true;
    if (--m_requestsLeft > 0)
        return engine::dispatch(kLevelBundleDownloadProgress, {levelId(), m_requestsLeft});
    if (!m_hasFailed) {
        synchLocalVersionToUserDefaults();
        postDownloadTimeEvent();
    }
    sendCallback(!m_hasFailed);
}

void LevelBundleDownloader::synchLocalVersionToUserDefaults() const {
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
