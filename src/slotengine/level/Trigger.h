#pragma once

#include "slotengine/bonus/GenericBonusGame.h"
#include "slotengine/level/GameModeProperty.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zx {

class ITriggerRule;

// What the player is shown on the way into a game mode.
enum class TransitionType : std::uint8_t {
    Direct,
    DirectFreeSpinPopup,
    DirectBonusPopup,
    HiddenSelectionPopup,
    PickAGameModePopup,
    GenericTransitionPopup,
};

// The property that a hidden selection decides: FreeSpinCount, Multiplier or XpMultiplier.
using HiddenSelectionRewardType = GameModeProperty::Type;

// How a change of mode is presented, and what the player may choose on the way.
struct TransitionStyle {
    TransitionType transitionType = TransitionType::Direct;
    HiddenSelectionRewardType hiddenSelectionRewardType = HiddenSelectionRewardType::FreeSpinCount;
    std::vector<int> rewardValues;
    std::shared_ptr<const std::vector<std::string>> gameModeOptions; // null unless a mode is picked
    std::vector<GenericBonusGameData> genericBonusGameRounds;
};

// Anything that can start a game mode.
struct AbstractTrigger : TransitionStyle {
    std::string targetModeName;
};

// Starts a mode when a tile lands according to a rule. Lower priority numbers run first.
struct Trigger : AbstractTrigger {
    int tileId = 0;
    int priority = 0;
    std::shared_ptr<const ITriggerRule> rule;
};

// Starts a mode when its meter reaches a value.
struct MeterExitPoint : AbstractTrigger {
    int exitPoint = 0;
    int priority = 0;
    GameModeProperties properties;
};

// A counter that tiles move and that is kept between visits to the level.
struct Meter {
    int start = 0;
    std::string name;
    std::vector<MeterExitPoint> exitPoints; // farthest from the start first
};

// Starts a mode from outside the level, such as a gift of free spins.
struct ExternalTrigger : AbstractTrigger {
    GameModeProperties properties;
};

} // namespace zx
