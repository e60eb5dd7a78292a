#pragma once

#include "core/common/Currency.h"

#include <array>
#include <functional>
#include <string>

namespace zx {

inline constexpr int kConsecutiveDayCount = 7;
// Marks the bonus's dialogs, so that a parent never gets a second one.
inline constexpr int kConsecutiveDayBonusTag = 2233;

enum class ConsecutiveDayReward { Coins = 1, Gems = 2 };

// One day's reward.
struct ConsecutiveDayBonusModel {
    static constexpr std::string_view m_rewardTypeGems = "Gems";

    std::int64_t amount = 0;
    // From 1.
    int day = 0;
    // Whether it is multiplied by the number of our games on the device.
    bool multiplier = false;
    std::string rewardType;

    bool isGems() const { return rewardType == m_rewardTypeGems; }
    Currency currency() const { return isGems() ? Currency::Gems : Currency::Coins; }
    ConsecutiveDayReward reward() const { return isGems() ? ConsecutiveDayReward::Gems : ConsecutiveDayReward::Coins; }
};

using ConsecutiveDays = std::array<ConsecutiveDayBonusModel, kConsecutiveDayCount>;

// The amount is the caller's to credit. The flag says that the player asked for a higher multiplier.
using ConsecutiveDayCallback = std::function<void(std::int64_t amount, ConsecutiveDayReward kind, bool wantsMore)>;

} // namespace zx
