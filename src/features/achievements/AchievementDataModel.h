#pragma once

#include <string>

namespace zx {

// Which spins count.
enum class AchievementType { None, Spin, SpinMaxBet, FiveOfAKindWin, BigWin, ConsecutiveWin };
enum class AchievementRewardType { None = 1, Coins };

struct AchievementRuleModel {
    AchievementType type = AchievementType::None;
    int value = 0;
    int incrementFactor = 0;
};

struct AchievementRewardModel {
    AchievementRewardType type = AchievementRewardType::None;
    int value = 0;
    int incrementFactor = 0;
};

// One achievement. Its target and its reward grow with the achievement level.
struct AchievementDataModel {
    int id = 0;
    std::string name;
    AchievementRuleModel rule;
    AchievementRewardModel reward;

    int targetAt(int level) const { return rule.value + rule.incrementFactor * level; }
    int rewardAt(int level) const { return reward.value + reward.incrementFactor * level; }
};

// An achievement as it stood when it was completed.
struct CompletedAchievementData {
    std::string name;
    int target = 0;
    int rewardAmount = 0;
    AchievementRewardType rewardType = AchievementRewardType::None;
};

} // namespace zx
