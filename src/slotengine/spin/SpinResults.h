#pragma once

#include "slotengine/level/SlotTile.h"
#include "slotengine/spin/TilePosition.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace zx {

struct TriggerPayTableRow;

// The win line of a win or trigger that lies on none.
inline constexpr int kNoWinline = -1;

// A tile as it landed on a reel strip.
struct SimulationTile {
    const SlotTile* tile = nullptr;
    int height = 1; // in rows
    int multiplier = 1;
};

// One win. The detectors leave both credit amounts at 0; the outcome store fills them in.
struct WinData {
    std::int64_t credits = 0;
    std::int64_t jackpotCredits = 0;
    int reward = 0; // in tenths of the bet
    int jackpot = 0;
    int multiplier = 1;             // from multiplier tiles; already part of the reward
    const SlotTile* tile = nullptr; // null for a win group's grid-wide win
    std::string groupName;
    int winline = kNoWinline;
    TilePositions positions; // wilds included
    int count = 0;
};

// The answer of a trigger rule.
struct TriggerData {
    bool triggered = false;
    const TriggerPayTableRow* row = nullptr;
    const SlotTile* tile = nullptr;
    int winline = kNoWinline;
    TilePositions positions;
};

// A tile that grew over its reel.
struct ExpandedTile {
    const SlotTile* tile = nullptr;
    TilePosition position;
    bool isSingle = false; // shown as separate cells rather than one tall picture
    std::vector<int> replacedRows;
};

struct MultiplierTile {
    const SlotTile* tile = nullptr;
    TilePosition position;
    int multiplier = 1;
};

// What a mystery tile turned into.
struct MysteryTileData {
    SimulationTile revealed;
    TilePosition position;
};

// A tile that stays on the grid from spin to spin.
struct StickySlotTile {
    // The last move along one axis.
    struct Displacement {
        bool bounced = false;
        int step = 0;
    };

    const SlotTile* tile = nullptr;
    TilePosition position;
    int duration = 0;
    int remaining = 0;
    Displacement reelDisplacement;
    Displacement rowDisplacement;
};

// The product, held at the ends of the range: multipliers compound, and definitions come from outside.
inline int saturatingMultiply(int a, int b) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} * b, Limits::min(), Limits::max()));
}

// A steered machine's larger rewards, rounded down as they are paid. A factor never lowers a reward.
inline int scaleReward(int reward, float factor) {
    constexpr float kLargestReward = 2.0e9f;
    if (!(factor > 1.0f))
        return reward;
    return static_cast<int>(std::clamp(static_cast<float>(reward) * factor, -kLargestReward, kLargestReward));
}

inline std::int64_t rewardToCredits(int reward, std::int64_t bet) {
    constexpr std::int64_t kRewardPerBet = 10;
    return reward * bet / kRewardPerBet;
}

} // namespace zx
