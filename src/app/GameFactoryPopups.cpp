/*
 * Turns app-wide events into popups, placements and changes to the player's wallet. Most handlers
 * add a link to the shared popup queue, while the pay table is shown directly through ViewManager.
 * Flags shared with the other parts of GameFactory keep the onLoad placement from being queued
 * twice and limit the update alert to one offer. Rewards come in two ways: through events, and
 * through checks made whenever the lobby loads.
 */
#include "app/GameFactory.h"

#include "app/links/LeaderboardLinks.h"
#include "app/links/MessageLinks.h"
#include "app/links/PlacementPopupLink.h"
#include "app/links/RetentionLinks.h"
#include "app/links/ShopLinks.h"
#include "app/links/SocialLinks.h"
#include "app/links/SpecialOfferPopupLink.h"
#include "core/analytics/AnalyticsHandler.h"
#include "core/common/ViewManager.h"
#include "core/social/FacebookHandler.h"
#include "core/social/VersionUpdateModule.h"
#include "monetisation/ads/AdsHandler.h"
#include "monetisation/placements/PlacementHandler.h"
#include "scene/paytable/PayTable.h"
#include "services/catalogue/LevelConfigHandler.h"

namespace zx {

void GameFactory::addPopupObservers() {
    // Levels
    observe(kUnsupportedLevelSelected, [this] { onUnsupportedLevelSelected(); });
    observe(kLevelNotReady, [this] { onLevelNotReadyEvent(); });
    observe(kLevelBundleDamaged, [this](int) { m_game.popups.add<LevelDamagedPopupLink>(); });
    // Told of in the lobby, which clears the queue as it comes: at once when the lobby is there to stay.
    observe(kLevelFailedToOpen, [this](int level) {
        // During a scene change the popup would be lost when the new lobby clears the queue, so
        // the level is stored for onMainMenuLoaded to pick up.
        if (ViewManager::isMainMenuSceneLoaded() && !ViewManager::isSceneChanging())
            onLevelFailedToOpen(level);
        else
            m_levelFailedToOpen = level;
    });
    observe(kOpenDownloadFailurePopup, [this](const FailedDownload& download) {
        m_game.popups.add<DownloadFailPopupLink>(download.level, download.failure);
    });
    observe(kOpenPayTablePopup, [this] {
        // Built from the current level's path and reward multiplier at the moment of the event, so
        // it fits the level then open.
        ViewManager::showPopup(
            PayTable::create(m_game.bundles.getCurrentLevelPath(), m_game.rtp.getRewardMultiplier()));
        AnalyticsHandler::postCustomEvent("DisplayPaytable", "1");
    });

    // The shop and free coins
    observe(kOpenPurchaseShop, [this] {
        m_game.popups.add<MainShopPopupLink>(m_game.player);
        AnalyticsHandler::postCustomEvent("DisplayShop", "1");
    });
    observe(kOpenPurchaseMiniShop, [this] { m_game.popups.add<PurchasePopupLink>(m_game.player); });
    observe(kPromotionButtonPressed, [this] { m_game.popups.add<IAPPromoUILink>(m_game.player); });
    observe(kOpenFreeCoinsPopup, [this] {
        m_game.popups.add<FreeCoinsPopupLink>(m_game.player);
        AnalyticsHandler::postCustomEvent("DisplayFreeCoinsPopup", "1");
    });

    // Settings
    observe(kOpenSettingsPopup, [this] {
        m_game.popups.add<SettingsPopupLink>();
        AnalyticsHandler::postCustomEvent("DisplaySettings", "1");
    });

    // Offers
    observe(kSpecialOfferButtonPressed, [this](std::uint8_t type) {
        // The event carries the offer's type as a plain byte, so the sender has to pass a valid
        // SpecialOfferType value.
        m_game.popups.add<SpecialOfferPopupLink>(static_cast<SpecialOfferType>(type));
    });

    // Social
    observe(kFacebookLoginPressed, [this] { m_game.popups.add<FacebookPopupLink>(); });
    observe(kOpenLeaderboardPopup, [this] { openLeaderboard(m_game.leaderboard, m_game.popups); });

    // Bonuses
    observe(kStartHomeWheelSpin, [this](engine::Node* picture) { m_game.popups.add<WheelSpinPopupLink>(picture); });
    observe(kTriggerFreeSpinPopup, [this](const std::string& json) { onTriggerFreeSpinPopup(json); });

    // Placements
    observe(kDisplayShopClosePlacement, [this] { displayShopClosePlacement(); });
    // The name is ignored: the end of any placement lets onLoad be queued again.
    observe(kPlacementEnded, [this](const std::string&) { m_onLoadPlacementQueued = false; });

    // Updates
    observe(kVersionUpdateEnded, [this] { m_versionAlertHandled = true; });
}

void GameFactory::onUnsupportedLevelSelected() {
    m_game.popups.add<UnsupportedLevelPopupLink>();
}

void GameFactory::onLevelNotReadyEvent() {
    m_game.popups.add<LevelNotReadyPopupLink>();
}

void GameFactory::onLevelFailedToOpen(int level) {
    // The popup is the fallback for when no new fetch was started for the level.
    if (!LevelConfigHandler::fetchAgainAfterFailedOpen(level))
        m_game.popups.add<LevelBrokenPopupLink>();
}

void GameFactory::onTriggerFreeSpinPopup(const std::string& triggerJson) {
    m_game.gameScenes.applyExternalTrigger(triggerJson);
}

void GameFactory::queueOnLoadPlacement() {
    // The order of the tests matters: while a placement is running the exchange is not reached, so
    // the flag stays as it was and a later arrival can still queue onLoad.
    if (!PlacementHandler::isPlacementRunning() && !std::exchange(m_onLoadPlacementQueued, true))
        m_game.popups.add<PlacementPopupLink>("onLoad");
}

void GameFactory::displayShopClosePlacement() {
    // Only a running placement holds this one back; m_onLoadPlacementQueued plays no part.
    if (!PlacementHandler::isPlacementRunning())
        m_game.popups.add<PlacementPopupLink>("OnShopClose");
}

void GameFactory::checkForUpdateAlert() {
    if (m_versionAlertHandled)
        return;
    VersionUpdateModule* updates = VersionUpdateModule::getInstance();
    // An alert already known is queued at once. Otherwise the answer comes later through the
    // callback, which is wrapped because it may outlive this object.
    if (updates->isUpdateAlertAvailable())
        queueUpdateAlert();
    else
        updates->setCallBack(engine::whileAlive(this, [this](bool forced) { onUpdateAlertLoaded(forced); }));
}

void GameFactory::onUpdateAlertLoaded(bool forced) {
    // With nowhere to show it, the alert waits for the lobby's next load.
    if (!m_versionAlertHandled && ViewManager::canShowPopups() && (forced || ViewManager::isMainMenuSceneLoaded()))
        queueUpdateAlert();
}

void GameFactory::queueUpdateAlert() {
    // Set before the popup is shown, so a lobby load while it still waits in the queue does not
    // add a second one.
    m_versionAlertHandled = true;
    m_game.popups.add<VersionUpdatePopupLink>();
}

void GameFactory::checkAndAwardOffersCoins() {
    // Runs on each lobby load, so the pending amount is cleared once paid; otherwise the next load
    // would pay the same coins again. Zero or less changes nothing.
    if (const std::int64_t coins = AdsHandler::getPendingOffersReward(); coins > 0) {
        m_game.player.changeCreditsBy(coins, true, true);
        AdsHandler::clearPendingOffersReward();
    }
}

void GameFactory::checkAndAwardLoginReward() {
    // There is no clearing call here as there is for the offers: paying once rests on
    // takeLoginReward giving a reward out a single time.
    if (const int coins = FacebookHandler::takeLoginReward(); coins > 0)
        m_game.player.changeCreditsBy(coins, true, true);
}

void GameFactory::addRewardObservers() {
    observe(kRewardCredits, [this](std::int64_t amount) { m_game.player.changeCreditsBy(amount, false, true); });
    observe(kRewardGems, [this](std::int64_t amount) { m_game.player.changeGemsBy(amount, false, true); });
    observe(kInAppPurchaseDone, [this](const std::string& productId) {
        // The purchase is recorded before the backup, so that the backup can include it.
        m_game.player.addPurchase(productId);
        m_game.player.backupUser();
    });
}

} // namespace zx
