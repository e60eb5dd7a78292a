#pragma once

#include "slotengine/simulation/Tally.h"

#include <cstdint>
#include <map>
#include <string>

namespace zx {

// What one row of a pay table has paid.
struct TileWinResult {
    std::int64_t hits = 0;
    std::int64_t total = 0;
    std::int64_t jackpotTotal = 0;
};

using TileGroupWinResult = TileWinResult;

// What the pay table of a tile or a win group has paid.
struct PayTableResults {
    std::string name;
    std::map<int, TileWinResult> byCount;

    // The row of that count or else the next below; null when there is none.
    TileWinResult* findRow(int count);
};

// What one game mode, or all of them together, paid in a simulation.
struct SimulatorOutputData {
    std::int64_t spins = 0;
    std::int64_t wins = 0;
    std::int64_t jackpotsWon = 0;
    std::int64_t triggers = 0;
    std::int64_t totalBet = 0;
    std::int64_t totalWin = 0; // jackpots included
    std::int64_t totalJackpotWin = 0;

    // Each win without its jackpot, in credits and as a multiple of the bet.
    Tally<std::int64_t> winValues;
    Tally<double> winRatios;
    std::int64_t maxWin = 0;
    double maxWinRatio = 0.0;
    double winRatioSum = 0.0;

    // Set by calculateOutputData(), which also sorts the two tallies.
    std::int64_t meanWin = 0;
    std::int64_t medianWin = 0;
    double winStandardDeviation = 0.0;
    double meanWinRatio = 0.0;
    double medianWinRatio = 0.0;
    double winRatioStandardDeviation = 0.0;

    std::int64_t bonusGameGems = 0;
    std::int64_t bonusGameRubies = 0;
    std::int64_t bonusGameRounds = 0;
    std::int64_t freeSpinsWon = 0;
    std::int64_t multipliersWon = 0;
    std::int64_t xpMultipliersWon = 0;

    std::map<int, PayTableResults> tileWinResults;
    std::map<std::string, PayTableResults> groupWinResults;

    void addWinResult(std::int64_t credits, std::int64_t jackpotCredits, std::int64_t bet, bool countBet,
                      bool countSpin);
    void calculateOutputData();
};

} // namespace zx
