#pragma once

#include "features/gamble/PlayingCard.h"

#include <cstdint>
#include <vector>

// The gamble's deck, and a model of a player for estimating what the gamble pays.
namespace zx::BRGameSimulator {

// All 52 cards, in a random order.
std::vector<PlayingCard> shuffleCards();

// Any of the seven choices, evenly.
UserActions getUserInput();
// Plays one gamble by such choices, and gives the factor by which it leaves the stake.
std::int64_t simulate();

} // namespace zx::BRGameSimulator
