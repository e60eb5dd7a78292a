/*
 * Hands out the time, seeds and cosmetic chance from one shared Sources record, whose empty fields
 * mean the system's clock, its random device and a generator not yet seeded.
 */
#include "engine/base/Clock.h"

#include "engine/base/Object.h"

#include <chrono>
#include <random>

namespace engine {
namespace {

struct Sources {
    std::function<double()> clock;
    std::optional<std::mt19937> fixedSeeds;
    std::optional<std::mt19937> cosmetic;
};

std::mt19937& cosmeticGenerator() {
    auto& generator = immortal<Sources>().cosmetic;
    if (!generator)
        generator.emplace(nextSeed());
    return *generator;
}

} // namespace

double wallClock() {
    if (const auto& clock = immortal<Sources>().clock)
        return clock();
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::int64_t epochSeconds() {
    // Floor takes -0.5 to -1, where a bare cast would give 0.
    return static_cast<std::int64_t>(std::floor(wallClock()));
}

void setWallClock(std::function<double()> source) {
    immortal<Sources>().clock = std::move(source);
}

std::uint32_t nextSeed() {
    auto& fixed = immortal<Sources>().fixedSeeds;
    return static_cast<std::uint32_t>(fixed ? (*fixed)() : std::random_device("/dev/urandom")());
}

void fixSeeds(std::uint32_t first) {
    // The cosmetic generator takes no seed from the sequence, so that new sparks never change a seeded game.
    immortal<Sources>().fixedSeeds.emplace(first);
    immortal<Sources>().cosmetic.emplace(~first);
}

double randomReal(double low, double high) {
    // Dividing by 2^32, one above the largest draw, keeps the share below 1.
    constexpr double kRange = std::mt19937::max() + 1.0;
    return low + (high - low) * (static_cast<double>(cosmeticGenerator()()) / kRange);
}

int randomInt(int low, int high) {
    // For 1 to 3, a share of 0.9 gives 1 + 3 * 0.9 = 3.7, so 3. Adding 1.0 as a double can't
    // overflow at the largest int.
    return high <= low ? low : static_cast<int>(std::floor(randomReal(low, high + 1.0)));
}

} // namespace engine
