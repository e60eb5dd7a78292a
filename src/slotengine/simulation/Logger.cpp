/*
 * Builds the text report of a simulation in memory, one formatted line at a time, and writes it to
 * disk only when the export is called. One entry point reports a single run from the stored
 * results, the player and the settings; another reports the spread over many runs from the outcome
 * passed in. Nothing here clears the text, so a later report or grid dump follows the earlier
 * ones. Lines appear in call order, which makes the order of the calls the layout of the report.
 */
#include "slotengine/simulation/Logger.h"

#include "core/common/TextUtils.h"
#include "engine/files/FileSystem.h"
#include "slotengine/level/GameMode.h"
#include "slotengine/player/GameSettingsManager.h"
#include "slotengine/player/PlayerProgressManager.h"
#include "slotengine/simulation/SimulatorMultipleRunOutcomeStorage.h"
#include "slotengine/simulation/SimulatorOutcomeStorage.h"
#include "slotengine/simulation/Statistics.h"
#include "slotengine/spin/SlotGrid.h"

#include <fmt/printf.h>

namespace zx {
namespace {

using statistics::percent;
using statistics::ratio;

// Also passed as a format string itself, so it must stay free of percent signs.
constexpr const char* kSeparator = "--------------------------------------------------------------------------";

// A simulation plays as a casino player.
constexpr float kRewardMultiplier = 1.0f;

// Returns text, so the matching conversion in a format is %s and not %d.
std::string commas(std::int64_t amount) {
    return TextUtils::formatWithCommas(amount);
}

// How a figure spread over the runs, a line for each measure and each value followed by `unit`: counts with their
// commas, the rest with two decimals.
template <typename T>
std::string spreadLines(std::string_view figure, const OutcomeComponent<T>& spread, std::string_view unit) {
    // Chooses by the type of each value, not by T, so one block can mix both styles: an integer
    // 1200 becomes 1,200 and a floating-point 1200.5 becomes 1200.50.
    const auto text = [](auto value) {
        if constexpr (std::is_integral_v<decltype(value)>)
            return commas(value);
        else
            return fmt::sprintf("%0.2f", value);
    };
    const std::pair<std::string_view, std::string> measures[] = {
        {"Max", text(spread.max)},
        {"Min", text(spread.min)},
        {"Mean", text(spread.mean)},
        {"Median", text(spread.median)},
        {"Standard Dev", text(spread.standardDeviation)},
    };
    std::string lines;
    // The line break goes in front of every line but the first, because appendToReport() ends the
    // last one.
    for (const auto& [measure, value] : measures)
        lines += fmt::format("{}{} {}: {}{}", lines.empty() ? "" : "\n", measure, figure, value, unit);
    return lines;
}

std::int64_t getTileAndGroupWinCount(const SimulatorOutputData& results) {
    std::int64_t hits = 0;
    // Generic because tile tables are keyed by id and group tables by name; only the rows inside
    // matter here.
    const auto addHits = [&](const auto& tables) {
        for (const auto& [key, table] : tables) {
            for (const auto& [count, row] : table.byCount)
                hits += row.hits;
        }
    };
    addHits(results.tileWinResults);
    addHits(results.groupWinResults);
    return hits;
}

} // namespace

Logger::Logger(std::string outputPath, const GameSettingsManager& settings, const SimulatorOutcomeStorage& results,
               const PlayerProgressManager& player)
    : m_outputPath(std::move(outputPath)), m_settings(settings), m_results(results), m_player(player) {}

template <typename... Args>
void Logger::appendToReport(const char* format, const Args&... args) {
    // Formats follow printf rules, so a literal percent sign is written twice. An empty format
    // gives a blank line, as the line break is added in any case.
    m_report += fmt::sprintf(format, args...);
    m_report += '\n';
}

bool Logger::exportOutputLogFile() const {
    // The text is kept after writing, so a later export writes everything again along with
    // whatever was added since. The result of the write goes back to the caller.
    return engine::files().write(m_outputPath, m_report);
}

double Logger::getInverseKthPercentile(const Tally<double>& sortedValues, float k) {
    if (sortedValues.empty())
        return 0.0;
    const auto count = static_cast<float>(sortedValues.size());
    // Expects ascending values and finds where the top k percent begin. For 200 values and k = 5
    // the index is 200 - 10 = 190, which leaves the ten largest from there on. The clamp holds a k
    // outside 0 to 100 within the list.
    const auto index = static_cast<std::int64_t>(std::clamp(count - count * k / 100.0f, 0.0f, count));
    // For k = 0 the index equals the count, one past the end, so it is pulled back to the last
    // value.
    return sortedValues[std::min(index, sortedValues.size() - 1)];
}

double Logger::getShareOfTotalWin(std::int64_t credits) const {
    // The base is the win of the whole run even when the credits come from one mode, so shares
    // from different modes can be compared.
    return percent(credits, m_results.getCombinedOutputData().totalWin);
}

void Logger::displayReport(bool spinsToZero, bool autoMaxBet) {
    const SimulatorOutputData& combined = m_results.getCombinedOutputData();
    displayTotals(spinsToZero, autoMaxBet);
    // Without a win there is no spread to describe, so both blocks are left out instead of
    // printing rows of zeros.
    if (combined.wins > 0) {
        displayBigWinThresholds();
        displayWinSpread(combined, "Standard Deviation Win: %s (%0.2f)");
    }
    // This is the player's balance at the time of the report, so the report has to be made before
    // the player's state changes again.
    appendToReport("Credit-Balance: %s", commas(m_player.getCredits()));
    appendToReport("Win Frequency: %s (%0.2f %%)", commas(combined.wins), m_results.getWinFrequencyInPercents());
    displayJackpots(combined, false);
    appendToReport("Return to Player: %0.2f %%", m_results.getRtpInPercents());
    displayReportForGameModes();
    displayReportForTriggers();
    appendToReport("");
}

void Logger::displayTotals(bool spinsToZero, bool autoMaxBet) {
    appendToReport("");
    appendToReport(kSeparator);
    appendToReport("Reward Multiplier: %0.2f %%", kRewardMultiplier);

    const float xp = m_player.getXp();
    const float xpLimit = m_settings.getXpLimitForStar(m_player.getStars());
    // The casts drop fractions from the two amounts only; the share uses the full values. An XP of
    // 150.5 out of 500 shows as 150 / 500 with 30.10 %.
    appendToReport("Current Stars: %d (%s / %s)(%0.2f %%)", m_player.getStars(), commas(static_cast<std::int64_t>(xp)),
                   commas(static_cast<std::int64_t>(xpLimit)), percent(xp, xpLimit));
    appendToReport("Initial Balance: %s %s: %s", commas(m_results.getInitCreditsBalance()),
                   spinsToZero ? "Spins to Zero Coins" : "Total Spins", commas(m_results.getSpinsCount()));

    const std::string totalBet = commas(m_results.getTotalBet());
    // The bet per spin is the player's bet at the time of the report, so it is shown only when the
    // bet was not chosen automatically.
    if (autoMaxBet)
        appendToReport("Total Bet: %s", totalBet);
    else
        appendToReport("Bet Per Spin: %s Total Bet: %s", commas(m_player.getPlayerCurrentBet()), totalBet);
    appendToReport("Total Win: %s", commas(m_results.getCombinedOutputData().totalWin));
    appendToReport("Total Win from Special Game Modes: %s (%0.2f %%)", commas(m_results.getWinForSpecialGameModes()),
                   m_results.getWinForSpecialGameModesInPercents());
    appendToReport("Level Up Reward: %s", commas(m_results.getLevelUpReward()));
}

void Logger::displayBigWinThresholds() {
    const BigWinData& shares = m_settings.getSimulationSettings().bigWinPercentages;
    // The big win share switches the whole block: at 0 or below, the other two thresholds are not
    // shown either.
    if (shares.bigWin <= 0.0f)
        return;

    const auto displayThreshold = [this](const char* format, float share) {
        // The share is printed first and its threshold second, so each format needs two
        // floating-point conversions in that order. The thresholds are win ratios, not credits.
        appendToReport(format, share, getInverseKthPercentile(m_results.getCombinedOutputData().winRatios, share));
    };
    displayThreshold("Big Win  (%0.1f%%): %0.2f", shares.bigWin);
    displayThreshold("Mega Win  (%0.1f%%): %0.2f", shares.megaWin);
    displayThreshold("Zunovexa Win  (%0.1f%%): %0.2f", shares.zunovexaWin);
}

void Logger::displayWinSpread(const SimulatorOutputData& results, const char* deviationFormat) {
    appendToReport("Max Win: %s (%0.2f)", commas(results.maxWin), results.maxWinRatio);
    appendToReport("Mean Win: %s (%0.2f)", commas(results.meanWin), results.meanWinRatio);
    appendToReport("Median Win: %s (%0.2f)", commas(results.medianWin), results.medianWinRatio);
    // The caller's format must take text first and a floating-point number second. The cast drops
    // the fraction because commas() takes whole amounts.
    appendToReport(deviationFormat, commas(static_cast<std::int64_t>(results.winStandardDeviation)),
                   results.winRatioStandardDeviation);
}

// The whole run's figures of nothing are 0; a mode that never took a bet says so.
void Logger::displayJackpots(const SimulatorOutputData& results, bool isMode) {
    appendToReport("Jackpots won: %s", commas(results.jackpotsWon));
    appendToReport("Total win from Jackpot: %s", commas(results.totalJackpotWin));
    // Only a mode without bets takes this branch; for the whole run the flag is false and the
    // numbers are printed even when no bet was placed.
    if (isMode && results.totalBet <= 0) {
        appendToReport("Jackpot value high RTP: inf %%");
        appendToReport("Jackpot value low RTP: inf %%");
    } else {
        appendToReport("Jackpot value high RTP: %0.2f %%", m_results.getRtpForJackpotInPercents(results, true));
        appendToReport("Jackpot value low RTP: %0.2f %%", m_results.getRtpForJackpotInPercents(results, false));
    }
}

void Logger::displayReportForGameModes() {
    for (const auto& [name, mode] : m_results.getGameModes()) {
        const SimulatorOutputData& results = m_results.getOutputDataPerMode(name);
        appendToReport(kSeparator);
        if (mode->isDefault())
            appendToReport("default game mode:");
        else
            appendToReport("special game mode (%s):", name);

        if (mode->hasBonusGame())
            displayBonusMode(results);
        else
            displaySpinningMode(*mode, results);

        // A mode that won 190 on bets of 200 returns 95.00 %. The value is printed only in the
        // branches where a bet was taken.
        const double modeReturn = percent(results.totalWin, results.totalBet);
        if (results.totalBet <= 0)
            appendToReport("Return to Player: inf %%");
        else if (mode->hasBonusGame() || mode->hasFreeSpins())
            appendToReport("Theoretical return to Player: %0.2f %%", modeReturn);
        else
            appendToReport("Return to Player: %0.2f %%", modeReturn);
    }
    appendToReport(kSeparator);

    // A second pass puts the pay tables behind the summaries of all modes. Bonus modes are
    // skipped, as they are reported by rounds and awards instead.
    for (const auto& [name, mode] : m_results.getGameModes()) {
        if (!mode->hasBonusGame())
            displayPayTables(name, m_results.getOutputDataPerMode(name));
    }
}

void Logger::displayBonusMode(const SimulatorOutputData& results) {
    // Each trigger counts as one game played, and it is the divisor of every average below: 12
    // rounds over 3 triggers show as 4.00.
    const std::int64_t games = results.triggers;
    appendToReport("No of Bonus Games played: %s", commas(games));
    appendToReport("Avg Bonus Rounds Played: (%0.2f)", ratio(results.bonusGameRounds, games));
    appendToReport("Secondary Currency Gems Won : %s (%0.2f)", commas(results.bonusGameGems),
                   ratio(results.bonusGameGems, games));
    appendToReport("Rubies (XP Bonus) Won : %s (%0.2f)", commas(results.bonusGameRubies),
                   ratio(results.bonusGameRubies, games));
    displayWinAmount(results);
}

void Logger::displaySpinningMode(const GameMode& mode, const SimulatorOutputData& results) {
    appendToReport("No of Spins: %s (%0.2f %%)", commas(results.spins),
                   percent(results.spins, m_results.getSpinsCount()));
    // These averages are per trigger, and the default mode is not entered through one; the trigger
    // report leaves it out as well.
    if (!mode.isDefault()) {
        appendToReport("\t(Average) Spins Won = %0.2f", ratio(results.freeSpinsWon, results.triggers));
        appendToReport("\t(Average) Multiplier Won = %0.2f", ratio(results.multipliersWon, results.triggers));
        appendToReport("\t(Average) XP Multiplier Won = %0.2f", ratio(results.xpMultipliersWon, results.triggers));
    }
    displayWinAmount(results);
    // Spins and wins are checked separately, so a mode that spun without winning still shows a
    // frequency of 0 but no spread.
    if (results.spins > 0)
        appendToReport("Win Frequency: %s (%0.2f %%)", commas(results.wins), percent(results.wins, results.spins));
    if (results.wins > 0)
        displayWinSpread(results, "Standard Dev Win: %s (%0.2f)");
    displayJackpots(results, true);
}

void Logger::displayWinAmount(const SimulatorOutputData& results) {
    appendToReport("Win Amount(including Jackpot): %s (%0.2f %%)", commas(results.totalWin),
                   getShareOfTotalWin(results.totalWin));
}

void Logger::displayPayTables(const std::string& modeName, const SimulatorOutputData& results) {
    // Tile and group hits share one total, so the TW shares of both sections together make up 100
    // %. With 30 tile hits and 10 group hits, a row hit 10 times shows 25.00 %.
    const std::int64_t hits = getTileAndGroupWinCount(results);
    appendToReport("Pay table report %s:", modeName);
    appendToReport("Tile win results:");
    for (const auto& [id, table] : results.tileWinResults)
        displayPayTable(table, hits, true);
    appendToReport("Group win results:");
    for (const auto& [name, table] : results.groupWinResults)
        displayPayTable(table, hits, false);
    appendToReport(kSeparator);
}

// A tile's line always ends with its jackpot part, empty when it paid none; a group's has none.
void Logger::displayPayTable(const PayTableResults& table, std::int64_t hitsInMode, bool hasJackpotPart) {
    // The name goes in as an argument, not as the format, so a percent sign in it is printed as it
    // stands.
    appendToReport("%s", table.name);
    for (const auto& [count, row] : table.byCount) {
        // The two shares have different bases: hits are measured against this mode's hits,
        // winnings against the total win of the whole run.
        const double hitShare = percent(row.hits, hitsInMode);
        const double winShare = getShareOfTotalWin(row.total);
        if (!hasJackpotPart) {
            appendToReport("x%d : TW = %s (%0.2f %%) : AW = %s (%0.2f %%)", count, commas(row.hits), hitShare,
                           commas(row.total), winShare);
            continue;
        }
        // Formatted beforehand, so its percent sign is already a plain character when the line
        // below inserts it through %s.
        const std::string jackpot = row.jackpotTotal > 0 ? fmt::sprintf("JAW = %s (%0.2f %%)", commas(row.jackpotTotal),
                                                                        getShareOfTotalWin(row.jackpotTotal))
                                                         : std::string();
        appendToReport("x%d : TW = %s (%0.2f %%) : AW = %s (%0.2f %%) %s", count, commas(row.hits), hitShare,
                       commas(row.total), winShare, jackpot);
    }
}

void Logger::displayReportForTriggers() {
    const std::int64_t total = m_results.getTotalTriggerCount();
    const std::int64_t spins = m_results.getSpinsCount();
    if (total > 0) {
        appendToReport("Triggers:");
        for (const auto& [name, mode] : m_results.getGameModes()) {
            if (mode->isDefault())
                continue;
            const SimulatorOutputData& results = m_results.getOutputDataPerMode(name);
            // Triggers are measured against all spins of the run, but the average uses the mode's
            // own spins: 5 triggers in 1,000 spins are 0.50 %, and 50 spins in the mode then give
            // 10.00 per trigger.
            appendToReport("special game mode (%s): Triggers = %s (%0.2f %%) : Spins per Trigger (Avg) = %0.2f", name,
                           commas(results.triggers), percent(results.triggers, spins),
                           ratio(results.spins, results.triggers));
        }
        appendToReport("Total = %s (%0.2f %%)", commas(total), percent(total, spins));
    } else {
        appendToReport("No Trigger detected");
    }
    appendToReport(kSeparator);
}

// Takes every figure from its arguments and reads neither the stored results nor the player, so it
// does not depend on which run came last.
void Logger::displayMultipleRunReport(const MultipleSimulationRunsOutcome& outcome, bool autoMaxBet, std::int64_t bet) {
    appendToReport(kSeparator);
    appendToReport("No of Simulations: %s", commas(outcome.runs));
    appendToReport("Reward Multiplier: %0.2f %%", kRewardMultiplier);
    if (autoMaxBet)
        appendToReport("Bet: Auto Max Bet");
    else
        appendToReport("Bet: %s", commas(bet));

    appendToReport("");
    appendToReport("Total Spins: %s", commas(outcome.spins.total));
    // The block of several lines goes in through %s as one entry. Used as the format itself, the
    // percent unit of the RTP block below would be read as a conversion.
    appendToReport("%s", spreadLines("Spins", outcome.spins, ""));

    appendToReport("");
    appendToReport("%s", spreadLines("Stars", outcome.stars, ""));
    appendToReport(kSeparator);

    appendToReport("");
    appendToReport("%s", spreadLines("RTP", outcome.returnToPlayer, "%"));
    appendToReport(kSeparator);

    appendToReport("");
    // For this figure and the next, only the mean over the runs is reported, not the full spread.
    appendToReport("Mean Total Win from Special Game Modes: %0.2f%%", outcome.winFromSpecialGameModes.mean);
    appendToReport("Mean Win Frequency: %0.2f%%", outcome.winFrequency.mean);
    appendToReport(kSeparator);
    appendToReport("");
}

void Logger::dumpSlotGrid(const SlotGrid& grid) {
    for (int row = 0; row < grid.getMaxRows(); ++row) {
        std::string line;
        for (int reel = 0; reel < grid.getReelsCount(); ++reel) {
            // Reels may differ in height, so a cell is looked up only if the grid contains it.
            // With reels of 3 and 2 rows, the third line ends in null for the second reel.
            const SlotTile* tile = grid.contains({reel, row}) ? grid.getSlotTile({reel, row}) : nullptr;
            line += tile ? tile->name + " " : "null ";
        }
        appendToReport("%s", line);
    }
}

} // namespace zx
