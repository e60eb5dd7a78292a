#pragma once

#include "slotengine/simulation/Tally.h"

#include <cstdint>
#include <string>

namespace zx {

class GameMode;
class GameSettingsManager;
class PlayerProgressManager;
class SimulatorOutcomeStorage;
class SlotGrid;
struct MultipleSimulationRunsOutcome;
struct PayTableResults;
struct SimulatorOutputData;

// Writes up the results of a payout simulation as plain text.
class Logger {
public:
    Logger(std::string outputPath, const GameSettingsManager& settings, const SimulatorOutcomeStorage& results,
           const PlayerProgressManager& player);

    // Each adds to the report.
    void displayReport(bool spinsToZero, bool autoMaxBet);
    void displayMultipleRunReport(const MultipleSimulationRunsOutcome& outcome, bool autoMaxBet, std::int64_t bet);
    void dumpSlotGrid(const SlotGrid& grid);

    const std::string& getReport() const { return m_report; }

    // Writes the report to the output path; a failure is logged.
    bool exportOutputLogFile() const;

    // The value that the highest `k` percent of the sorted values reach; 0 when there are none.
    static double getInverseKthPercentile(const Tally<double>& sortedValues, float k);

private:
    template <typename... Args>
    void appendToReport(const char* format, const Args&... args);

    void displayTotals(bool spinsToZero, bool autoMaxBet);
    void displayBigWinThresholds();
    void displayWinSpread(const SimulatorOutputData& results, const char* deviationFormat);
    // `isMode`: of one game mode rather than the whole run.
    void displayJackpots(const SimulatorOutputData& results, bool isMode);
    void displayReportForGameModes();
    void displayBonusMode(const SimulatorOutputData& results);
    void displaySpinningMode(const GameMode& mode, const SimulatorOutputData& results);
    void displayWinAmount(const SimulatorOutputData& results);
    void displayPayTables(const std::string& modeName, const SimulatorOutputData& results);
    void displayPayTable(const PayTableResults& table, std::int64_t hitsInMode, bool hasJackpotPart);
    void displayReportForTriggers();
    double getShareOfTotalWin(std::int64_t credits) const;

    std::string m_outputPath;
    std::string m_report;
    const GameSettingsManager& m_settings;
    const SimulatorOutcomeStorage& m_results;
    const PlayerProgressManager& m_player;
};

} // namespace zx
