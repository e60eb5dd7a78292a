#pragma once

#include "slotengine/bonus/GenericBonusGame.h"

#include <cstdint>
#include <vector>

namespace zx {

// Plays a generic bonus game with random picks, from its first round for as long as a box names another.
GenericBonusGameOutput simulateGenericBonusGame(std::int64_t bet, const std::vector<GenericBonusGameData>& rounds);

} // namespace zx
