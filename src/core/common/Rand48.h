#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace zx {

// The 48-bit linear congruential generator of POSIX's srand48 and lrand48: the same numbers for the same seed, with a
// state of its own, so that no other user of the C library's generator can move it.
class Rand48 {
public:
    // As srand48: the low 32 bits of the seed become the high bits of the state.
    explicit Rand48(std::int64_t seed)
        : m_state((static_cast<std::uint64_t>(static_cast<std::uint32_t>(seed)) << 16) | kLowSeedBits) {}

    // As lrand48: in [0, 2^31).
    std::int32_t next() {
        m_state = (kMultiplier * m_state + kIncrement) & kStateMask;
        return static_cast<std::int32_t>(m_state >> 17);
    }

    // Swaps each element but the last with one at or after it, a draw modulo the number of those.
    template <typename T>
    void shuffle(std::vector<T>& items) {
        for (std::size_t i = 0; i + 1 < items.size(); ++i) {
            const auto room = static_cast<std::uint32_t>(items.size() - i);
            std::swap(items[i], items[i + static_cast<std::uint32_t>(next()) % room]);
        }
    }

private:
    static constexpr std::uint64_t kMultiplier = 0x5'DEEC'E66D;
    static constexpr std::uint64_t kIncrement = 0xB;
    static constexpr std::uint64_t kLowSeedBits = 0x330E;
    static constexpr std::uint64_t kStateMask = (std::uint64_t{1} << 48) - 1;

    std::uint64_t m_state;
};

} // namespace zx
