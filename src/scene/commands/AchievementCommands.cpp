/*
 * Pays for a completed achievement, offers its coins again for a video, and introduces the next
 * one, as three steps of a command queue. Each path ends in complete or hands over a completion,
 * because the queue waits for it. The offer goes from its popup to the video, then to the collect
 * popup and payAgain. Popup callbacks that use the command are bound with whileAlive, since it may
 * be gone when a popup answers.
 */
#include "scene/commands/AchievementCommands.h"

#include "core/analytics/AnalyticsHandler.h"
#include "core/common/CommonModule.h"
#include "core/common/ViewManager.h"
#include "core/localization/LocalizationHandler.h"
#include "core/popups/CollectPopup.h"
#include "features/achievements/AchievementCompletePopup.h"
#include "features/achievements/AchievementsManager.h"
#include "monetisation/ads/AdsHandler.h"
#include "scene/hud/HudLayer.h"

namespace zx {

using engine::whileAlive;

void AchievementCompletedCommand::virtualStart() {
    m_achievements.achievementCompleted(!isCancelDeferred(), completion());
}

bool AchievementCompletePopupCommand::isOnOffer() {
    return CommonModule::getInstance()->isAchievementCompletePopupEnabled() && AdsHandler::isVideoAdFill();
}

void AchievementCompletePopupCommand::virtualStart() {
    // The record is read as the step starts, so it must still describe the achievement on offer.
    const CompletedAchievementData& completed = m_achievements.getCompletedAchievementData();
    if (completed.rewardType != AchievementRewardType::Coins || !ViewManager::canShowPopups())
        return complete();
    AnalyticsHandler::postCustomEvent("AchievementCompletePopup_VideoAd_Shown", "1");
    AchievementCompletePopup::create(ViewManager::getPopupLayer(), getDescriptionText(), completed.rewardAmount,
                                     completion(), whileAlive(this, [this] { showVideo(); }))
        ->show();
}

std::string AchievementCompletePopupCommand::getDescriptionText() const {
    const CompletedAchievementData& completed = m_achievements.getCompletedAchievementData();
    // A target of 3 appends x3; a target of 1 adds no count.
    return completed.name + " " + (completed.target > 1 ? "x" + std::to_string(completed.target) : "");
}

// A video that does not report in time pays nothing, and lets the sequence go on.
void AchievementCompletePopupCommand::showVideo() {
    // If show returns false the step completes here, so that the queue does not wait.
    if (!m_video.show(
            AdKind::Video, ViewManager::getPopupLayer(), [this] { showCollectPopup(); }, [this] { complete(); }))
        complete();
}

void AchievementCompletePopupCommand::showCollectPopup() {
    AnalyticsHandler::postCustomEvent("AchievementCompletePopup_VideoAd_Activated", "1");
    const CollectPopup::PopupData data{.title = localized("shop_success"),
                                       .message = localized("PURCHASE_POPUP_MESSAGE_AFTER_ACHIEVEMENT_COMPLETE"),
                                       .amount = m_achievements.getCompletedAchievementData().rewardAmount,
                                       .currency = Currency::Coins};
    // The currency and amount that the popup reports are ignored: payAgain pays through the
    // manager.
    ViewManager::showPopup(
        CollectPopup::create(data, whileAlive(this, [this](Currency, std::int64_t) { payAgain(); })));
}

void AchievementCompletePopupCommand::payAgain() {
    m_achievements.addAchievementRewardCoins(false);
    // The coins are added first, so that the HUD refreshes to the new balance.
    m_hud.onCreditsUpdated(true);
    complete();
}

void AchievementProgressNotificationCommand::virtualStart() {
    m_achievements.displayAchievementProgressNotification();
    complete();
}

} // namespace zx
