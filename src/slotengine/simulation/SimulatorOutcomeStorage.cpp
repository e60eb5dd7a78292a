/*
 * Books what a simulated run pays, both under the mode that was played and in the combined
 * results. During a spin, addWin gathers credits in `m_spin` and counts hits in the current mode's
 * pay tables, and spinIsEnded carries the sums into both sets. Bonus wins and level-up coins are
 * added directly between spins. The order matters: reset creates the mode entries that later
 * lookups rely on, a current mode must be set before wins arrive, and calculateOutputData closes
 * the run.
 */
#include "slotengine/simulation/SimulatorOutcomeStorage.h"

#include "slotengine/jackpot/JackpotSimulator.h"
#include "slotengine/level/LevelData.h"
#include "slotengine/rules/WinRules.h"
#include "slotengine/simulation/Statistics.h"

namespace zx {
namespace {

void listPayTable(PayTableResults& results, const std::string& name, const IWinRule& rule) {
    results.name = name;
    // Rows are made in advance, so that counts which are never hit are still listed. Counts
    // already present keep their row.
    for (const int count : rule.getPayTableWinCounts())
        results.byCount.try_emplace(count);
}

SimulatorOutputData makeEmptyResults(const GameModeData& mode) {
    SimulatorOutputData results;
    for (const SlotTile& tile : mode.tiles) {
        if (tile.winRule)
            listPayTable(results.tileWinResults[tile.id], tile.name, *tile.winRule);
        // Tiles of one group share a table, so each further tile of the group just lists its
        // counts again.
        if (tile.groupWinRule)
            listPayTable(results.groupWinResults[tile.winGroup], tile.winGroup, *tile.groupWinRule);
    }
    return results;
}

template <typename Key>
TileWinResult* findRow(std::map<Key, PayTableResults>& tables, const Key& key, int count) {
    // Looks up without inserting, so a win for an unlisted key does not create a table.
    const auto found = tables.find(key);
    return found == tables.end() ? nullptr : found->second.findRow(count);
}

// Some wins, such as the precise ones, have no row to be counted in.
void countHit(TileWinResult* row, std::int64_t credits) {
    if (row) {
        ++row->hits;
        row->total += credits;
    }
}

} // namespace

void SimulatorOutcomeStorage::reset(std::int64_t initialBalance, const LevelData& level) {
    m_perMode.clear();
    for (const auto& [name, mode] : level.gameModes)
        m_perMode.emplace(name, makeEmptyResults(mode));
    m_combined = {};
    m_triggerCount = 0;
    m_levelUpReward = 0;
    m_initialBalance = initialBalance;
    m_gameModeNames = level.gameModeNames;
    m_gameModes.clear();
    m_currentMode = nullptr;
    // It points into `m_perMode`, whose old entries are gone, so a mode must be set again before
    // the next spin.
    m_currentResults = nullptr;
    m_spin = {};
}

void SimulatorOutcomeStorage::setCurrentGameMode(std::shared_ptr<GameMode> mode) {
    // Throws std::out_of_range for a mode that is not in the level. Map entries do not move, so
    // the pointer stays valid until the next reset. The name is read before `mode` is moved from.
    m_currentResults = &m_perMode.at(mode->getName());
    m_currentMode = std::move(mode);
}

void SimulatorOutcomeStorage::spinIsStarting(std::int64_t bet, bool nextBetAvailable) {
    // Clears the last spin's credits, jackpot and rubies too. The bet stays until the next spin
    // starts, and bonus games played in between are booked with it.
    m_spin = {.bet = bet, .nextBetAvailable = nextBetAvailable};
}

void SimulatorOutcomeStorage::addWin(const std::vector<WinData>& wins) {
    const WinData* jackpotWin = nullptr;
    for (const WinData& win : wins) {
        // Tested before the reward, so a win that pays only a jackpot still counts. The highest
        // number wins and the first one on a tie: of 1, 3 and 3, the first 3 is kept.
        if (win.jackpot > (jackpotWin ? jackpotWin->jackpot : 0))
            jackpotWin = &win;
        if (win.reward <= 0)
            continue;

        const std::int64_t credits = rewardToCredits(win.reward, m_spin.bet);
        m_spin.winCredits += credits;
        if (win.groupName.empty())
            addTileWinResults(win, credits);
        else
            addTileGroupWinResults(win, credits);
    }

    if (jackpotWin) {
        // Asked once per call, because each request simulates a jackpot. The amount is kept apart
        // from `winCredits`, and is 0 when the bet is not eligible.
        m_spin.jackpotCredits = getWonJackpotAmount(jackpotWin->jackpot);
        if (auto* row = findTileWinResult(*jackpotWin))
            row->jackpotTotal += m_spin.jackpotCredits;
    }
}

TileWinResult* SimulatorOutcomeStorage::findTileWinResult(const WinData& win) {
    // Null for a win without a tile, which countHit and addWin both accept.
    return win.tile ? findRow(m_currentResults->tileWinResults, win.tile->id, win.count) : nullptr;
}

void SimulatorOutcomeStorage::addTileWinResults(const WinData& win, std::int64_t credits) {
    countHit(findTileWinResult(win), credits);
}

void SimulatorOutcomeStorage::addTileGroupWinResults(const WinData& win, std::int64_t credits) {
    countHit(findRow(m_currentResults->groupWinResults, win.groupName, win.count), credits);
}

void SimulatorOutcomeStorage::spinIsEnded() {
    if (m_currentMode->hasFreeSpins()) {
        // Free spins take this path so that their bet stays out of the combined results.
        addFreeGameWin(m_currentMode->getName(), m_spin.winCredits, true);
        return;
    }
    m_currentResults->addWinResult(m_spin.winCredits, m_spin.jackpotCredits, m_spin.bet, true, true);
    m_combined.addWinResult(m_spin.winCredits, m_spin.jackpotCredits, m_spin.bet, true, true);
}

const std::vector<WinData>& SimulatorOutcomeStorage::getWinDataArray() const {
    static const std::vector<WinData> none;
    // Static, because the returned reference must outlive the call.
    return none;
}

bool SimulatorOutcomeStorage::isJackpotEligible(bool atMaxBet) const {
    return m_jackpot.getJackpotModel()->isEligible(m_spin.bet, atMaxBet);
}

std::int64_t SimulatorOutcomeStorage::getWonJackpotAmount(int) const {
    // The jackpot's number has no influence on the amount. Having no higher bet available is what
    // counts as being at the maximum bet.
    return isJackpotEligible(!m_spin.nextBetAvailable) ? m_jackpot.simulateJackpot() : 0;
}

void SimulatorOutcomeStorage::addGameMode(const GameMode& mode) {
    // Keeps a clone of the first instance of each name, so later changes to the running mode do
    // not show in the report.
    if (!m_gameModes.contains(mode.getName()))
        m_gameModes.emplace(mode.getName(), std::make_shared<const GameMode>(mode.clone()));
}

void SimulatorOutcomeStorage::addTrigger(const std::string& modeName) {
    // The lookup comes first, so an unknown name throws before the total is changed.
    ++m_perMode.at(modeName).triggers;
    ++m_triggerCount;
}

// A free game counts the bet in its own mode, for that mode's theoretical return, but not in the combined results.
void SimulatorOutcomeStorage::addFreeGameWin(const std::string& modeName, std::int64_t credits, bool endsSpin) {
    SimulatorOutputData& results = m_perMode.at(modeName);
    if (endsSpin) {
        // A free spin that wins 250 at a bet of 100 adds 250 to both win totals, but the 100 only
        // to the mode's bets.
        results.addWinResult(credits, m_spin.jackpotCredits, m_spin.bet, true, true);
        m_combined.addWinResult(credits, m_spin.jackpotCredits, m_spin.bet, false, true);
    } else {
        // The jackpot is 0 because the spin before has already booked its own. The combined
        // results take just the credits, so a bonus game does not count there as a spin or a
        // winning one and leaves the win frequency alone.
        results.addWinResult(credits, 0, m_spin.bet, true, false);
        m_combined.totalWin += credits;
    }
}

void SimulatorOutcomeStorage::addGenericBonusGameWin(const std::string& modeName,
                                                     const GenericBonusGameOutput& output) {
    // The credits are not added here but by addFreeGameWin, which the caller must call as well. A
    // game that paid none is entered as a win value of 0.
    SimulatorOutputData& results = m_perMode.at(modeName);
    const BonusGameReward& reward = output.getBonusGameReward();
    if (reward.credits <= 0)
        results.winValues.add(0);
    results.bonusGameGems += reward.gems;
    results.bonusGameRubies += reward.rubies;
    results.bonusGameRounds += output.getRoundsPlayed();
}

void SimulatorOutcomeStorage::addGenericTransitionWin(const std::string& modeName, const TransitionReward& reward) {
    SimulatorOutputData& results = m_perMode.at(modeName);
    results.freeSpinsWon += reward.freeSpinCount;
    results.multipliersWon += reward.multiplier;
    results.xpMultipliersWon += reward.xpMultiplier;
}

// Goes into the combined win but into no mode, so the modes alone add up to less whenever coins
// were paid.
void SimulatorOutcomeStorage::addLevelUpCoins(std::int64_t credits) {
    m_levelUpReward += credits;
    m_combined.totalWin += credits;
}

void SimulatorOutcomeStorage::calculateOutputData() {
    m_combined.calculateOutputData();
    for (auto& [name, results] : m_perMode)
        results.calculateOutputData();
}

std::int64_t SimulatorOutcomeStorage::getWinForSpecialGameModes() const {
    std::int64_t total = 0;
    for (const auto& [name, results] : m_perMode) {
        // Every mode but the default one counts as special.
        if (name != GameMode::m_defaultGameModeName)
            total += results.totalWin;
    }
    return total;
}

double SimulatorOutcomeStorage::getWinForSpecialGameModesInPercents() const {
    // The divisor includes level-up coins, so the shares of the modes need not reach 100 percent.
    return statistics::percent(getWinForSpecialGameModes(), m_combined.totalWin);
}

double SimulatorOutcomeStorage::getWinFrequencyInPercents() const {
    return statistics::percent(m_combined.wins, m_combined.spins);
}

double SimulatorOutcomeStorage::getRtpInPercents() const {
    return statistics::percent(m_combined.totalWin, m_combined.totalBet);
}

double SimulatorOutcomeStorage::getRtpForJackpotInPercents(const SimulatorOutputData& results, bool high) const {
    // Takes out what the jackpots really paid and puts in their number times the chosen value.
    // With a win of 1,500, of which 600 came from 2 jackpots, a maximum of 500 and bets of 1,000,
    // the high figure is 1,500 - 600 + 1,000 = 1,900, or 190 percent.
    const std::int64_t jackpot = high ? m_jackpot.getMaxJackpotValue() : m_jackpot.getMinJackpotValue();
    return statistics::percent(results.totalWin - results.totalJackpotWin + results.jackpotsWon * jackpot,
                               results.totalBet);
}

} // namespace zx
