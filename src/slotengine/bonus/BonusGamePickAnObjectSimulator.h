#pragma once

#include <cstdint>
#include <vector>

namespace zx {

// The prizes of the pick-an-object bonus game, for the game itself and for playing it without a screen.
class BonusGamePickAnObjectSimulator {
public:
    static constexpr int kObjectCount = 5;

    // The bet times each multiplier: at least one reward for each object. Built-in multipliers stand in for an empty
    // list and, with a logged error, for one that is too short or has a negative or absurd value.
    static std::vector<std::int64_t> makeRewards(std::int64_t bet, const std::vector<float>& multipliers);

    // The first kObjectCount are then the ones on offer.
    static void shuffle(std::vector<std::int64_t>& rewards);

    // The reward of a random pick.
    static std::int64_t simulate(std::vector<std::int64_t> rewards);
    static std::int64_t simulate(std::int64_t bet, const std::vector<float>& multipliers);
};

} // namespace zx
