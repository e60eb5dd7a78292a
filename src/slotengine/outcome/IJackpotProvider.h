#pragma once

#include <cstdint>
#include <optional>

namespace zx {

// What the outcome store asks of the jackpot system.
class IJackpotProvider {
public:
    virtual ~IJackpotProvider() = default;

    // Nothing when the level has no jackpot.
    virtual std::optional<std::int64_t> findCurrentJackpotValue(int level) const = 0;

    // False also when the level has no jackpot, and while there is no connection.
    virtual bool isJackpotEligible(int level, std::int64_t bet, bool atMaxBet) const = 0;
};

} // namespace zx
