#pragma once

#include <bit>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace zx {

// Swaps each element but the last with one at or after it, chosen by `draw(low, high)`, a real in [low, high).
template <typename T, typename Draw>
void shuffleByDraws(std::vector<T>& items, Draw&& draw) {
    for (std::size_t i = 0; i + 1 < items.size(); ++i) {
        const double offset = draw(0.0, static_cast<double>(items.size() - i));
        std::swap(items[i], items[i + static_cast<std::size_t>(offset)]);
    }
}

// A Mersenne Twister with draws of our own: the standard distributions differ between libraries, and a seed must give
// the same spins everywhere.
class RandomStream {
public:
    explicit RandomStream(std::uint32_t seed) : m_rng(seed) {}

    // Uniform in [low, high), from two outputs.
    double getRandomNumber(double low, double high) {
        const double lowBits = next();
        const double highBits = next();
        const double unit = (lowBits + highBits * 0x1p32) * 0x1p-64;
        return low + (high - low) * (unit < 1.0 ? unit : kLargestUnit);
    }

    // Two outputs a swap.
    template <typename T>
    void shuffle(std::vector<T>& items) {
        shuffleByDraws(items, [this](double low, double high) { return getRandomNumber(low, high); });
    }

    // Uniform in [low, high], by masking and rejecting. Equal bounds consume nothing.
    int getRandomInteger(int low, int high) {
        const std::uint32_t span = static_cast<std::uint32_t>(high) - static_cast<std::uint32_t>(low);
        if (span == 0)
            return low;
        if (span == UINT32_MAX)
            return static_cast<int>(next());

        const std::uint32_t mask = UINT32_MAX >> std::countl_zero(span);
        std::uint32_t offset = next() & mask;
        while (offset > span)
            offset = next() & mask;
        return static_cast<int>(static_cast<std::uint32_t>(low) + offset);
    }

private:
    // The highest sums of two outputs round up to 1.
    static constexpr double kLargestUnit = 1.0 - 0x1p-53;

    std::uint32_t next() { return static_cast<std::uint32_t>(m_rng()); }

    std::mt19937 m_rng;
};

} // namespace zx
