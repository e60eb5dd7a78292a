/*
 * Compares records that are kept separately during a run: the wallet with the store's totals, and
 * the combined win with the sum over the modes.
 */
#include "slotengine/simulation/ReportValidator.h"

#include "slotengine/player/PlayerProgressManager.h"
#include "slotengine/simulation/SimulatorOutcomeStorage.h"

namespace zx {

bool ReportValidator::validateFinalWin() const {
    // Starting with 1,000 credits, bets of 500 and wins of 450 must leave 950.
    const std::int64_t gain = m_results.getCombinedOutputData().totalWin - m_results.getTotalBet();
    return m_player.getCredits() == m_results.getInitCreditsBalance() + gain;
}

bool ReportValidator::validateWinAmount() const {
    // Level-up coins belong to no mode, so the sum starts with them.
    std::int64_t total = m_results.getLevelUpReward();
    for (const std::string& name : m_results.getGameModeNames())
        total += m_results.getOutputDataPerMode(name).totalWin;
    return total == m_results.getCombinedOutputData().totalWin;
}

} // namespace zx
