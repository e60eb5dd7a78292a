// The catalogue's downloads: at most one of each kind for a level at a time.

#include "core/common/AppEvents.h"
#include "engine/files/FileSystem.h"
#include "services/catalogue/LevelConfigHandler.h"
#include "services/catalogue/LevelFiles.h"
#include "services/downloads/LevelBundleCheck.h"
#include "services/downloads/LevelBundleDownloader.h"
#include "services/downloads/LevelFileDownloaders.h"
#include "slotengine/SlotEngineEvents.h"

namespace zx {

bool LevelConfigHandler::isLevelBundleDownloadNeeded(int id) {
    return isDownloadable(id) && LevelBundleDownloader::isDownloadNeeded(row(id));
}

bool LevelConfigHandler::isLevelBundleUpdateNeeded(int id) {
    return isDownloadable(id) && LevelBundleDownloader::isUpdateNeeded(row(id), getInstance()->m_resolutionName);
}

bool LevelConfigHandler::isLevelBundleMissingOrOld(int id) {
    return isLevelBundleDownloadNeeded(id) || isLevelBundleUpdateNeeded(id);
}

// The map holds the reference behind this pointer, and onLevelBundleDownload drops it when the
// download ends. Ask again each time instead of keeping the pointer.
const LevelBundleDownloader* LevelConfigHandler::getBundleDownload(int id) {
    const auto& downloads = getInstance()->m_bundleDownloads;
    return downloads.contains(id) ? downloads.at(id).get() : nullptr;
}

// NotArrived is also the answer for a level with no recorded failure, so by itself it does not
// prove that a download was tried.
DownloadFailure LevelConfigHandler::getBundleDownloadFailure(int id) {
    const auto& failures = getInstance()->m_bundleFailures;
    return failures.contains(id) ? failures.at(id) : DownloadFailure::NotArrived;
}

void LevelConfigHandler::openAndStartLevel(int id, int starLevel, const LockedCallback& onLocked,
                                           const CheckedCallback& onChecked, ReadyCallback onReady) {
    const LevelUnlockStatus status = getLevelUnlockStatus(id, starLevel);
    // Without `onLocked` the lock stops nothing here: the level goes on as an unlocked one would.
    if (status != LevelUnlockStatus::Unlocked && onLocked)
        return onLocked(id, status);
    // With nothing to open, `onReady` hears of failure at once and `onChecked` is not called.
    if (!hasRow(id) || isComingSoonEnabled(id))
        return engine::invokeOnce(onReady, id, false, false);

    // The order matters: the damage check may read the installed files and has side effects, so it
    // runs only when the version checks give no reason to download. For a shipped level all of
    // them are false, and `onReady` follows at once with success and no download.
    const bool needed = isLevelBundleMissingOrOld(id) || isInstalledBundleDamaged(id);
    engine::invokeCopy(onChecked, id, needed);
    if (!needed)
        return engine::invokeOnce(onReady, id, true, false);
    // Stored before the download starts, so that it is in place however soon the end comes. If a
    // download of this level is already under way, no second one starts and the callback is served
    // when that one ends.
    getInstance()->m_readyCallbacks[id] = std::move(onReady);
    downloadLevelBundle(id);
}

bool LevelConfigHandler::isInstalledBundleDamaged(int id) {
    if (!isDownloadable(id))
        return false;
    auto& whole = getInstance()->m_wholeBundles;
    // An earlier good result counts only while its stamp still holds; otherwise the folder is
    // checked in full again.
    if (const auto found = whole.find(id); found != whole.end() && found->second.holds())
        return false;
    LevelBundleCheck check(getLevelPathByIndex(id), getInstance()->m_resolutionName);
    if (check.isWhole()) {
        whole.insert_or_assign(id, check.stamp());
        return false;
    }
    markBundleDamaged(id);
    return true;
}

void LevelConfigHandler::markBundleDamaged(int id) {
    // The stamp and the version are settled before the event goes out, so a listener that asks
    // about the level meets its new state.
    getInstance()->m_wholeBundles.erase(id);
    // Fetched again as an update of a folder that has gone.
    LevelFiles::setInstalledVersion(id, LevelFiles::kFolderDeleted);
    engine::dispatch(kLevelBundleDamaged, id);
}

// Registers no ready callback of its own; the outcome is told by the kLevelBundleDownload event.
bool LevelConfigHandler::fetchAgainAfterFailedOpen(int id) {
    if (!isDownloadable(id))
        return false;
    markBundleDamaged(id);
    downloadLevelBundle(id);
    return true;
}

void LevelConfigHandler::downloadLevelsGraphics() {
    // Walks the ids from 0 to the row count less one, which reaches each row as long as the ids
    // have no gaps: three rows mean ids 0, 1 and 2.
    for (int id = 0; id < getTotalLevelCount(); ++id) {
        downloadLevelButtonImage(id);
        updateLevelBundleForLevel(id);
        downloadJackpotJsons(id);
    }
}

void LevelConfigHandler::downloadLevelButtonImage(int id) {
    if (!hasRow(id) || m_buttonDownloads.contains(id))
        return;
    auto* download = engine::create<LevelButtonDownloader>(
        m_rows.at(id), m_resolutionName, std::bind_front(&LevelConfigHandler::onLevelButtonDownload, this));
    // Entered before the start, so that a callback from within it finds the entry to erase.
    // Entered afterwards, the entry would stay and block later downloads of this button.
    m_buttonDownloads[id] = download;
    // Parts win over the single picture when the row has both.
    download->downloadLevelButtonGraphics(row(id).partsUrl.empty() ? row(id).buttonUrl : row(id).partsUrl);
}

void LevelConfigHandler::downloadJackpotJsons(int id) {
    if (!hasRow(id) || m_jackpotDownloads.contains(id))
        return;
    auto* download = engine::create<LevelJackpotJsonDownloader>(
        m_rows.at(id), std::bind_front(&LevelConfigHandler::onLevelJackpotJsonDownload, this));
    m_jackpotDownloads[id] = download;
    download->downloadLevelJackpotJson();
}

// Only levels already installed are renewed unasked. A level never downloaded also counts as
// needing an update, so the first test is what leaves it until the player opens it.
void LevelConfigHandler::updateLevelBundleForLevel(int id) {
    if (!isLevelBundleDownloadNeeded(id) && isLevelBundleUpdateNeeded(id))
        startBundleDownload(id, true);
}

void LevelConfigHandler::startBundleDownload(int id, bool updateOnly) {
    // When this returns early, no event and no callback comes from this call, and a running
    // download keeps the `updateOnly` it was started with.
    if (!hasRow(id) || isLevelLocal(id) || m_bundleDownloads.contains(id))
        return;
    auto* download = engine::create<LevelBundleDownloader>(
        m_rows.at(id), m_resolutionName, std::bind_front(&LevelConfigHandler::onLevelBundleDownload, this));
    m_bundleDownloads[id] = download;
    download->downloadLevelBundle(updateOnly);
}

void LevelConfigHandler::onLevelButtonDownload(int id, bool success) {
    // The rows may have been read again meanwhile, hence the check before at(). The parts are read
    // before the event, so that listeners see the new dress.
    if (success && hasRow(id) && engine::files().exists(LevelFiles::getLevelButtonPartsGraphicsPath(id)))
        m_rows.at(id)->setPartsInfo(LevelFiles::getLevelButtonPartsGraphicsPath(id));
    m_buttonDownloads.erase(id);
    engine::dispatch(kLevelButtonDownload, {id, success});
}

// The jackpots read the file when they are next set up.
void LevelConfigHandler::onLevelJackpotJsonDownload(int id, bool /*success*/) {
    m_jackpotDownloads.erase(id);
}

void LevelConfigHandler::onLevelBundleDownload(int id, bool success) {
    // The download calls back from within, and lives until it returns.
    const auto download = m_bundleDownloads.find(id);
    // Read before the erase below, which gives up the map's reference to the download.
    const DownloadFailure failure =
        download != m_bundleDownloads.end() ? download->second->failure() : DownloadFailure::NotArrived;
    m_bundleDownloads.erase(id);
    // The folder may have changed, so the next opening has to check it afresh.
    m_wholeBundles.erase(id);
    if (success)
        m_bundleFailures.erase(id);
    else
        m_bundleFailures.insert_or_assign(id, failure);
    // By now the entry is gone and the failure is recorded, so a listener can read the reason or
    // start the download anew.
    engine::dispatch(kLevelBundleDownload, {id, success, failure});
    // Taken out of the map before it is called, so the callback can open the same level again and
    // leave a new one waiting.
    if (auto waiting = m_readyCallbacks.extract(id))
        engine::invokeOnce(waiting.mapped(), id, success, true);
}

} // namespace zx
