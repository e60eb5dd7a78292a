/*
 * Connects events to their effects: popups to queue, rewards to credit and purchases to record. It
 * also decides when the version update alert is queued. m_versionAlertHandled ties that part
 * together: once it is set, by queueing the alert or by the end of a version update, neither the
 * check nor the late callback queues the alert again.
 */
#include "core/app/GameFactory.h"

#include "core/analytics/AnalyticsHandler.h"
#include "core/app/links/MessageLinks.h"
#include "core/app/links/SocialLinks.h"
#include "core/common/ViewManager.h"
#include "core/social/VersionUpdateModule.h"
#include "scene/paytable/PayTable.h"

namespace zx {

void GameFactory::addPopupObservers() {
    // Levels
    observe(kUnsupportedLevelSelected, [this] { m_game.popups.add<UnsupportedLevelPopupLink>(); });
    observe(kLevelNotReady, [this] { m_game.popups.add<LevelNotReadyPopupLink>(); });
    observe(kOpenDownloadFailurePopup, [this](int level) { m_game.popups.add<DownloadFailPopupLink>(level); });
    observe(kOpenPayTablePopup, [this] {
        // Goes straight to ViewManager, not through m_game.popups like the others here.
        ViewManager::showPopup(
            PayTable::create(m_game.bundles.getCurrentLevelPath(), m_game.rtp.getRewardMultiplier()));
        AnalyticsHandler::postCustomEvent("DisplayPaytable", "1");
    });

    // Social
    observe(kFacebookLoginPressed, [this] { m_game.popups.add<FacebookPopupLink>(); });

    // Updates
    observe(kVersionUpdateEnded, [this] { m_versionAlertHandled = true; });
}

// When no alert is available yet, the decision passes to onUpdateAlertLoaded(), which runs as a
// callback.
void GameFactory::checkForUpdateAlert() {
    if (m_versionAlertHandled)
        return;
    VersionUpdateModule* updates = VersionUpdateModule::getInstance();
    if (updates->isUpdateAlertAvailable())
        queueUpdateAlert();
    else
        updates->setCallBack(engine::whileAlive(this, [this](bool forced) { onUpdateAlertLoaded(forced); }));
}

// The flag is tested again, since it may have been set while the alert was loading. A forced alert
// needs only a place for popups; any other also needs the main menu scene.
void GameFactory::onUpdateAlertLoaded(bool forced) {
    // With nowhere to show it, the alert waits for the lobby's next load.
    if (!m_versionAlertHandled && ViewManager::canShowPopups() && (forced || ViewManager::isMainMenuSceneLoaded()))
        queueUpdateAlert();
}

void GameFactory::queueUpdateAlert() {
    m_versionAlertHandled = true;
    m_game.popups.add<VersionUpdatePopupLink>();
}

void GameFactory::addRewardObservers() {
    // The flags are animate and notify, in that order: the change is announced but not animated.
    observe(kRewardCredits, [this](std::int64_t amount) { m_game.player.changeCreditsBy(amount, false, true); });
    observe(kRewardGems, [this](std::int64_t amount) { m_game.player.changeGemsBy(amount, false, true); });
    observe(kInAppPurchaseDone, [this](const std::string& productId) {
        // Recorded before the backup, so that the backup can include it.
        m_game.player.addPurchase(productId);
        m_game.player.backupUser();
    });
}

} // namespace zx
