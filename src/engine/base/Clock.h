#pragma once

#include <cstdint>
#include <functional>

// The one source of the wall clock and of every generator's seed. Tests and playthroughs replace both.
namespace engine {

// Seconds since the epoch.
double wallClock();
// Whole seconds since the epoch.
std::int64_t epochSeconds();
// An empty source brings back the system's clock.
void setWallClock(std::function<double()> source);

// A fresh seed: from the system's random device, or the next of the sequence that fixSeeds began.
std::uint32_t nextSeed();
void fixSeeds(std::uint32_t first);

// Chance for what is only seen and heard: sparks, scatter, a choice of jingle. Never for a payout.
double randomReal(double low, double high);
// Both ends included.
int randomInt(int low, int high);

} // namespace engine
