#pragma once

#include "core/common/Singleton.h"
#include "engine/base/Subscription.h"
#include "features/achievements/AchievementsParser.h"
#include "features/achievements/AchievementsProgressManager.h"

namespace zx {

// The achievements, of which one is active at a time. They come in a shuffled order; after the last, the level rises
// and they are shuffled again. Every change is saved at once.
class AchievementsHandler : public Singleton<AchievementsHandler> {
public:
    AchievementsHandler();

    static void initialize();
    // The backend's switch.
    static bool isAchievementsEnabled();
    static const AchievementsProgressManager& getAchievementsProgressManager() { return getInstance()->m_progress; }
    static int getAchievementLevel() { return getAchievementsProgressManager().getLevel(); }

    // The active achievement
    // Null when its id has no definition.
    static std::shared_ptr<const AchievementDataModel> getActiveAchievementDataModel();
    static AchievementType getActiveAchievementType();
    static int getAchievementProgress() { return getAchievementsProgressManager().getActiveProgress(); }
    static int getAchievementProgressPercentage();
    // Does nothing unless it is of that type. Reaching the target activates the next, and the surplus is dropped.
    static void updateAchievementProgressByValue(AchievementType type, int value);
    static void resetActiveAchievement();

    // The one that was completed last, until it is reset
    static bool isCompletedAchievement() { return getInstance()->m_completed.has_value(); }
    static CompletedAchievementData getCompletedAchievementData();
    static void resetCompletedAchievementData() { getInstance()->m_completed.reset(); }

private:
    static bool isActiveAchievementCompleted();
    // The active one is completed, and is the last of its level.
    static bool isAllAchievementsCompleted();
    // Reminder 1 says how far the player has come with the active achievement, 2 how far there is to go.
    static std::string getNotificationStringForKey(int kind);
    static void registerLocalNotifications();
    void setupAchievements();

    std::vector<int> getRandomAchievementIds() const;
    void completeActiveAchievement();

    AchievementDefinitions m_definitions;
    AchievementsProgressManager m_progress;
    std::optional<CompletedAchievementData> m_completed;
    engine::Subscription m_onBackground;
};

} // namespace zx
