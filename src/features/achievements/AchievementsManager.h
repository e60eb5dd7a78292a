#pragma once

#include "features/achievements/AchievementBadges.h"

namespace zx {

class AchievementMeter;
class PlayerProgressManager;

// What a spin did, as far as achievements care.
struct AchievementUpdatingData {
    bool wonCredits = false;
    bool maxBet = false;
    // A bonus game that it started has won credits.
    bool gameModeWon = false;
    bool fiveOfAKind = false;
    bool bigWin = false;
};

// The achievements inside one level: it counts the spins, keeps the meter and the badges, and pays the rewards.
class AchievementsManager {
public:
    // Greets the player with the active achievement.
    AchievementsManager(engine::Node* hud, PlayerProgressManager& player);

    void updateAchievementsAfterSpin(const AchievementUpdatingData& spin);
    void displayAchievementProgressNotification() { m_badges.displayAchievementProgressNotification(); }

    // Whether the last spin completed an achievement.
    bool isAchievementCompleted() const;
    // Pays its reward, and calls back after its badge.
    void achievementCompleted(bool showBadge, std::function<void()> done);
    const CompletedAchievementData& getCompletedAchievementData() const { return m_completed; }
    // Pays that reward, each time that it is called.
    void addAchievementRewardCoins(bool notify);

private:
    void updateAchievement(const AchievementUpdatingData& spin);
    void processAchievementReward();
    void showAchievementMeter();
    void updateAchievementMeterProgress();

    PlayerProgressManager& m_playerProgress;
    engine::Ref<engine::Node> m_meterHost;
    // Null until there is something to show. It goes with the scene.
    AchievementMeter* m_meter = nullptr;
    AchievementsNotificationBadgeManager m_badges;
    CompletedAchievementData m_completed;
};

} // namespace zx
