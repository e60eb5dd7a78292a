#pragma once

#include "slotengine/spin/RandomStream.h"

#include <cstdint>
#include <vector>

namespace zx {

// The process-wide generator behind the slot engine's chances, seeded on first use from the engine's seed source.
class RandomNumberGenerator {
public:
    // Restarts the sequence, for a simulation that must be repeatable.
    static void seed(std::uint32_t seed);

    // Uniform in [low, high).
    static double getRandomNumber(double low, double high);

    // Uniform in [low, high], both ends included.
    static int getRandomInteger(int low, int high);

    // One element of a list that is not empty.
    template <typename T>
    static const T& pick(const std::vector<T>& items) {
        return items[getRandomInteger(0, static_cast<int>(items.size()) - 1)];
    }

    template <typename T>
    static void shuffle(std::vector<T>& items) {
        shuffleByDraws(items, getRandomNumber);
    }
};

// A second generator, for choices that should leave the reels' sequence alone.
class NumberUtils {
public:
    // Uniform in [low, high) and then converted, so an integer result never reaches `high`.
    template <typename T>
    static T getRandomNumber(T low, T high) {
        return static_cast<T>(draw(static_cast<double>(low), static_cast<double>(high)));
    }

private:
    static double draw(double low, double high);
};

} // namespace zx
