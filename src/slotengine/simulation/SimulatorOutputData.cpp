/*
 * Gathers what simulated spins paid and condenses it into summary figures. addWinResult keeps
 * running totals, maxima and two tallies up to date; calculateOutputData then derives means,
 * medians and deviations from them, so it belongs after the last win.
 */
#include "slotengine/simulation/SimulatorOutputData.h"

#include "slotengine/simulation/Statistics.h"

namespace zx {

TileWinResult* PayTableResults::findRow(int count) {
    // The row before the first one above `count` is the match: with rows 3 and 5, a count of 4
    // finds row 3 and a count of 2 finds nothing.
    const auto above = byCount.upper_bound(count);
    return above == byCount.begin() ? nullptr : &std::prev(above)->second;
}

void SimulatorOutputData::addWinResult(std::int64_t credits, std::int64_t jackpotCredits, std::int64_t bet,
                                       bool countBet, bool countSpin) {
    if (countSpin)
        ++spins;
    if (countBet)
        totalBet += bet;
    if (credits <= 0 && jackpotCredits <= 0)
        return;

    ++wins;
    if (credits > 0) {
        totalWin += credits;
        maxWin = std::max(maxWin, credits);
        winValues.add(credits);
    }
    if (credits > 0 && bet > 0) {
        const double ratio = statistics::ratio(credits, bet);
        winRatioSum += ratio;
        maxWinRatio = std::max(maxWinRatio, ratio);
        winRatios.add(ratio);
    }
    if (jackpotCredits > 0) {
        ++jackpotsWon;
        totalJackpotWin += jackpotCredits;
        totalWin += jackpotCredits;
    }
}

void SimulatorOutputData::calculateOutputData() {
    if (winValues.empty())
        return;

    winValues.sort();
    // The tally leaves jackpots out, so the sum divided by its size must too.
    const std::int64_t winWithoutJackpots = totalWin - totalJackpotWin;
    // Whole credits: 10 over 3 wins gives 3, while the deviation below uses the unrounded mean.
    meanWin = winWithoutJackpots / winValues.size();
    medianWin = statistics::medianOfSorted<std::int64_t>(winValues);
    winStandardDeviation =
        statistics::standardDeviation(winValues, statistics::ratio(winWithoutJackpots, winValues.size()));

    winRatios.sort();
    meanWinRatio = statistics::ratio(winRatioSum, winRatios.size());
    medianWinRatio = statistics::medianOfSorted<double>(winRatios);
    winRatioStandardDeviation = statistics::standardDeviation(winRatios, meanWinRatio);
}

} // namespace zx
