#pragma once

#include "core/common/NotificationBadgeLayer.h"
#include "features/achievements/AchievementDataModel.h"

namespace zx {

class BadgeCorner;

// Tells the player how far the active achievement has come, or that it is done.
class AchievementNotificationBadgeLayer final : public NotificationBadgeLayer {
public:
    AchievementNotificationBadgeLayer();

    void showAchievementProgress(int progress, int target, std::string_view name, int level);
    void showAchievementComplete(const CompletedAchievementData& data);
};

// Shows the achievement badges of one level. One that is asked for while any other badge is up is dropped.
class AchievementsNotificationBadgeManager {
public:
    explicit AchievementsNotificationBadgeManager(engine::Node* parent);

    // Every so often, a spin that has nothing else to show brings the progress badge.
    void updateAchievementsAfterSpin(bool noWinSpin);
    void displayAchievementProgressNotification();
    // Calls back when the badge has had its moment, or at once when there is none.
    void displayAchievementCompleteNotification(const CompletedAchievementData& data, std::function<void()> done);

private:
    static int getRandomSpinCountbeforeNextNotification();
    void resetSpinCountAfterNotificationUpdate();

    engine::Ref<BadgeCorner> m_host;
    int m_spinsSinceBadge = 0;
    int m_spinsToWait = 0;
    engine::Subscription m_onMeterTouched;
};

} // namespace zx
