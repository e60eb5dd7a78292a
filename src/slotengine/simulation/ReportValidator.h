#pragma once

namespace zx {

class PlayerProgressManager;
class SimulatorOutcomeStorage;

// Checks that the books of a simulated run balance.
class ReportValidator {
public:
    ReportValidator(const SimulatorOutcomeStorage& results, const PlayerProgressManager& player)
        : m_results(results), m_player(player) {}

    bool validateReport() const { return validateFinalWin() && validateWinAmount(); }

    // The wallet holds what it began with, less the bets, plus the wins.
    bool validateFinalWin() const;

    // The modes' wins and the level-up coins add up to the total win.
    bool validateWinAmount() const;

private:
    const SimulatorOutcomeStorage& m_results;
    const PlayerProgressManager& m_player;
};

} // namespace zx
