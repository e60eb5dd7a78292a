#pragma once

#include <cstdint>

namespace zx {

enum class JackpotEligibilityType { MaxBet, MinBet };

// One level's jackpot: it grows from its minimum to its maximum over a period, unless somebody wins it first.
struct JackpotModel {
    int levelId = 0;
    std::int64_t minJackpotValue = 0;
    std::int64_t maxJackpotValue = 0;
    int timeupMinutes = 0;
    float fakePlayerWinProbability = 0.0f; // each minute
    JackpotEligibilityType eligibilityType = JackpotEligibilityType::MaxBet;
    std::int64_t minBet = 0;

    bool isEligible(std::int64_t bet, bool atMaxBet) const {
        return eligibilityType == JackpotEligibilityType::MinBet ? bet >= minBet : atMaxBet;
    }
};

} // namespace zx
