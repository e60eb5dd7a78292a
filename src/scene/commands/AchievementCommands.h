#pragma once

#include "core/queues/Command.h"
#include "monetisation/ads/AdWait.h"

// The post-spin steps that follow a completed achievement.
namespace zx {

class AchievementsManager;
class HudLayer;

// Pays the reward, and shows the badge unless the player is skipping.
class AchievementCompletedCommand final : public Command {
public:
    explicit AchievementCompletedCommand(AchievementsManager& achievements) : m_achievements(achievements) {}

private:
    void virtualStart() override;

    AchievementsManager& m_achievements;
};

// Offers a coin reward a second time, for a video.
class AchievementCompletePopupCommand final : public Command {
public:
    AchievementCompletePopupCommand(AchievementsManager& achievements, HudLayer& hud)
        : m_achievements(achievements), m_hud(hud) {}

    // Whether the backend allows the offer, and a video is ready.
    static bool isOnOffer();

private:
    void virtualStart() override;
    std::string getDescriptionText() const;
    void showVideo();
    void showCollectPopup();
    void payAgain();

    AchievementsManager& m_achievements;
    HudLayer& m_hud;
    AdWait m_video;
};

// Introduces the next achievement, and does not wait for its badge.
class AchievementProgressNotificationCommand final : public Command {
public:
    explicit AchievementProgressNotificationCommand(AchievementsManager& achievements) : m_achievements(achievements) {}

private:
    void virtualStart() override;

    AchievementsManager& m_achievements;
};

} // namespace zx
