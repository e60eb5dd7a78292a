#pragma once

#include "slotengine/level/assets/SpinSettings.h"
#include "slotengine/outcome/BigWinData.h"

#include <cstdint>
#include <vector>

namespace zx {

// Far beyond play; it bounds what a damaged save can ask for.
inline constexpr int kMaxStars = 100'000;

// The members' initial values are what the game falls back on when its settings file is broken.

// A new player's wallet, and how the choice of bets grows with the star level.
struct GameSettingsData {
    std::int64_t startCredits = 1'000'000;
    std::int64_t startGems = 0;
    int startingStars = 0;
    float startingXp = 0.0f;

    std::vector<std::int64_t> validBets{5000}; // ascending
    int betSequenceIncrement = 5000;           // extends that list
    std::vector<int> allowedBetsCounts{1};     // by star level
    int betIncrementAfterLevels = 1;           // past that list, one more bet every so many levels
};

// The defaults of the payout simulation.
struct SimulationSettings {
    std::int64_t spinCount = 100'000;
    std::int64_t betAmount = 5000;
    bool isAutoMaxBetOn = false;
    std::int64_t runsTo0 = 1;
    BigWinData bigWinPercentages;      // the report gives the threshold that this share of wins would reach
    int pickAGameModeChoiceIndex = -1; // -1 picks at random
};

struct GameplaySettingsData {
    SpinSettingsPerType spinSettings;
    bool enableStartSpinOnTappingGrid = false;
};

} // namespace zx
