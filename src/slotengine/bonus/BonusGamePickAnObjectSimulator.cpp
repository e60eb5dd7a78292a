/*
 * Turns a bet and a list of multipliers into prizes, and can play the pick at random without a
 * screen. The list is checked first, and the built-in one replaces it when it fails. The bet
 * overload of simulate() chains the steps: make the rewards, shuffle them, pick one.
 */
#include "slotengine/bonus/BonusGamePickAnObjectSimulator.h"

#include "engine/base/Log.h"
#include "slotengine/spin/RandomNumberGenerator.h"

#include <algorithm>

namespace zx {
namespace {

const std::vector<float> kBuiltInMultipliers = {2.0f, 4.0f, 6.0f, 8.0f, 10.0f};
// Keeps every reward within 64 bits.
constexpr float kLargestMultiplier = 1e6f;

// A NaN fails both comparisons, so it is refused as well.
bool areUsable(const std::vector<float>& multipliers) {
    return multipliers.size() >= BonusGamePickAnObjectSimulator::kObjectCount &&
           std::ranges::all_of(multipliers, [](float each) { return each >= 0 && each <= kLargestMultiplier; });
}

} // namespace

std::vector<std::int64_t> BonusGamePickAnObjectSimulator::makeRewards(std::int64_t bet,
                                                                      const std::vector<float>& multipliers) {
    const bool usable = areUsable(multipliers);
    if (!usable && !multipliers.empty())
        engine::log::error(
            "PickAnObject.json: \"BetMultipliers\" needs {} values from 0 to {}; using the built-in ones", kObjectCount,
            kLargestMultiplier);
    std::vector<std::int64_t> rewards;
    // One reward for each multiplier, so a list longer than kObjectCount gives more rewards than
    // objects. Fractions are dropped: a bet of 5 at 2.5 gives 12.
    for (const float multiplier : usable ? multipliers : kBuiltInMultipliers)
        rewards.push_back(static_cast<std::int64_t>(static_cast<float>(bet) * multiplier));
    return rewards;
}

void BonusGamePickAnObjectSimulator::shuffle(std::vector<std::int64_t>& rewards) {
    RandomNumberGenerator::shuffle(rewards);
}

// The list is taken by value, so shuffling it leaves the caller's order alone.
std::int64_t BonusGamePickAnObjectSimulator::simulate(std::vector<std::int64_t> rewards) {
    shuffle(rewards);
    return RandomNumberGenerator::pick(rewards);
}

std::int64_t BonusGamePickAnObjectSimulator::simulate(std::int64_t bet, const std::vector<float>& multipliers) {
    return simulate(makeRewards(bet, multipliers));
}

} // namespace zx
