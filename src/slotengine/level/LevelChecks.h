#pragma once

#include "slotengine/level/LevelData.h"

// What a well-made level keeps to. Loading does not insist on any of it.
namespace zx::LevelChecks {

// Within each mode, no two triggers or exit points share a priority.
bool arePrioritiesUnique(const LevelData& level);

// Within each mode, whatever starts a bonus game runs before whatever does not.
bool isBonusHigherPriority(const LevelData& level);

// Some mode reaches free spins both by a trigger and by a meter, so that one spin could start them twice.
bool isMeterAndTriggerToFreeSpinModeDefined(const LevelData& level);

// Every mode that a box names is one of the level's.
bool areTransitionRewardGameModesValid(const std::vector<GenericBonusGameData>& rounds, const LevelData& level);

} // namespace zx::LevelChecks
