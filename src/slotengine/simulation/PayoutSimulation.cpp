/*
 * Plays paid spins one after another, each followed by the free spins and bonus games that it
 * leads to, and keeps the player's wallet and the results store in step. playSpin announces the
 * stake to the store, lets the spinner spin, moves the credits by the net result and hands over to
 * changeModes. Each mode that is entered goes through enterCurrentMode, which sets the bet, the
 * free-spin flag and the multipliers for what follows. The averages are worked out only at the end
 * of a successful run, so the results are complete only after run has returned true.
 */
#include "slotengine/simulation/PayoutSimulation.h"

#include "engine/base/Log.h"
#include "slotengine/bonus/BonusGamePickAnObjectSimulator.h"
#include "slotengine/bonus/ZuruRavoBonusGameSimulator.h"
#include "slotengine/simulation/GenericBonusGameSimulator.h"
#include "slotengine/simulation/SimulatedMachine.h"
#include "slotengine/spin/RandomNumberGenerator.h"

namespace zx {
namespace {

constexpr std::int64_t kSpinsBetweenProgressReports = 1 << 14;

// A machine that retriggers faster than it counts down would otherwise run for ever.
constexpr int kMaxFreeSpinsInARow = 20'000;

} // namespace

// Only `reward` is scaled, on a copy because the wins are const; the jackpot field passes through
// as it is. With a multiplier of 3, a reward of 50 is counted as 150.
void PayoutSimulation::MultiplyingStorage::addWin(const std::vector<WinData>& wins) {
    if (m_multiplier == 1) {
        SimulatorOutcomeStorage::addWin(wins);
        return;
    }
    std::vector<WinData> multiplied = wins;
    for (WinData& win : multiplied)
        win.reward = saturatingMultiply(win.reward, m_multiplier);
    SimulatorOutcomeStorage::addWin(multiplied);
}

PayoutSimulation::PayoutSimulation(const SimulatedMachine& machine, const GameSettingsManager& settings,
                                   const SimulationOptions& options)
    : m_machine(machine), m_options(options), m_player(settings, nullptr, false), m_results(machine.jackpot) {
    // The reset creates the store's entry for each mode of the level, and announcing a mode
    // without an entry throws, so this comes before setLevelData. The first mode is then added and
    // entered by hand, since changeModes does that only after a transition. The store keeps a
    // reference to `machine.jackpot`, so the machine must outlive this object.
    m_results.reset(m_player.getCredits(), *machine.level);
    m_modes.setLevelData(machine.level);
    m_results.addGameMode(*m_modes.getCurrentGameMode());
    enterCurrentMode();
}

bool PayoutSimulation::run(const std::function<void(std::int64_t)>& onProgress) {
    for (std::int64_t played = 0; played < m_options.paidSpins; ++played) {
        // Also true at 0, so the first report comes before any spin and the next after 16,384 paid
        // spins.
        if (onProgress && played % kSpinsBetweenProgressReports == 0)
            onProgress(played);
        if (m_options.autoMaxBet)
            chooseHighestBet();
        // Tested after the bet is chosen, since chooseHighestBet may have lowered it to what the
        // credits cover. Without `toZero` the run goes on whatever the credits are.
        if (m_options.toZero && m_player.getCredits() < m_player.getPlayerCurrentBet())
            break;
        playSpin();
        if (!playFreeSpins())
            return false;
    }
    m_results.calculateOutputData();
    return true;
}

// The flag that ends this loop is changed inside playSpin, when changeModes enters another mode.
// It is tested before the limit, so a feature that ends on exactly its 20,000th spin still passes.
bool PayoutSimulation::playFreeSpins() {
    for (int played = 0; m_isFreeSpin; ++played) {
        if (played == kMaxFreeSpinsInARow) {
            engine::log::error("game mode \"{}\" has not ended after {} free spins",
                               m_modes.getCurrentGameMode()->getName(), played);
            return false;
        }
        playSpin();
    }
    return true;
}

void PayoutSimulation::chooseHighestBet() {
    m_player.setToMaxBet();
    // Lets a run to zero go on with smaller bets once the highest is out of reach.
    if (m_options.toZero && m_player.getCredits() < m_player.getPlayerCurrentBet())
        m_player.reduceToMaxPossibleBet();
}

void PayoutSimulation::playSpin() {
    // Read once, because changeModes may enter a mode with another fixed bet before this spin is
    // fully settled.
    const std::int64_t bet = m_player.getPlayerCurrentBet();
    m_results.spinIsStarting(bet, bet < m_player.getValidBets().back());
    m_spinner.spin(1.0f, RigType::None);
    m_results.spinIsEnded();

    const std::int64_t won = m_results.getCurrentSpinWinCredits() + m_results.getCurrentSpinJackpotCredits();
    // A win of 250 at a bet of 100 moves the wallet by 150 on a paid spin and by 250 on a free
    // one. This and the experience must come before changeModes, which replaces the free-spin flag
    // and the experience multiplier with those of the next mode.
    m_player.changeCreditsBy(m_isFreeSpin ? won : won - bet, false, false);
    earnXp(bet, m_results.getCurrentSpinRubiesCount());
    changeModes();
}

void PayoutSimulation::earnXp(std::int64_t bet, int rubies) {
    if (!m_options.levelUps)
        return;

    m_player.addXpForSpin(bet);
    if (rubies > 0)
        m_player.addXpForRubies(rubies * bet);
    // Counted after both kinds of experience, then cleared so that the next spin does not count
    // the same coins again.
    m_results.addLevelUpCoins(m_player.getLevelUpBonusCredits());
    m_player.clearLevelUpRewards();
}

void PayoutSimulation::enterCurrentMode() {
    const GameMode& mode = *m_modes.getCurrentGameMode();
    const auto fixedBet = mode.getProperty<FixedBetProperty>();
    const std::int64_t runBet = m_options.autoMaxBet ? 0 : m_options.bet;
    // A mode's own bet comes before the run's, and a bet of 0 counts as none. With `autoMaxBet`
    // the run's bet is 0, which leaves the stake to chooseHighestBet before each paid spin.
    m_player.setFixedBet(fixedBet && fixedBet->bet != 0 ? fixedBet->bet : runBet);
    m_isFreeSpin = mode.hasFreeSpins();
    m_results.setGameModeMultiplier(mode.getMultiplier());
    m_player.setXpMultiplier(mode.getXpMultiplier());
}

// As in the game: one transition after a spin, and one more after each bonus game.
void PayoutSimulation::changeModes() {
    m_modes.addTriggerTransitions(m_spinner.getTriggerTransitions());
    // Each pass takes one transition. A bonus game is over as soon as it is played, so another
    // transition may follow at once; a mode without one needs spins first, so control returns to
    // the spin loops.
    while (true) {
        if (m_modes.hasPendingTransition())
            makeChoiceForNextTransition();
        m_modes.processNextTriggerTransition();

        const UpdatedTransitions& updated = m_modes.getUpdatedTransitions();
        if (!updated.getStartingOrResumingTransition())
            return;

        const GameMode& mode = *updated.getStartingOrResumingTransition()->targetMode;
        enterCurrentMode();
        // A resumed mode was recorded when it started, and counting it again would inflate its
        // triggers.
        if (updated.starting)
            recordStart(mode);
        if (!mode.hasBonusGame())
            return;
        playBonusGame(mode);
    }
}

// Works on a copy, so a target mode chosen here takes effect only through the final update, which
// must come before the transition is processed. Other transition types are written back unchanged.
void PayoutSimulation::makeChoiceForNextTransition() {
    TriggerTransition next = m_modes.getNextTriggerTransition();
    if (next.transitionType == TransitionType::HiddenSelectionPopup)
        m_modes.setHiddenSelectionRewardValueForNextTransition(RandomNumberGenerator::pick(next.rewardValues));
    else if (next.transitionType == TransitionType::PickAGameModePopup)
        next.targetMode = pickGameMode(*next.gameModeOptions);
    else if (next.transitionType == TransitionType::GenericTransitionPopup)
        next.targetMode = playGenericTransition(next);
    m_modes.updateNextTriggerTransition(next);
}

std::shared_ptr<GameMode> PayoutSimulation::pickGameMode(const std::vector<std::string>& options) const {
    const int index = m_options.pickAGameModeChoiceIndex;
    // With three options, index 2 takes the last one, while 3 or the default of -1 leaves the
    // choice to chance.
    const bool isChosen = index >= 0 && index < std::ssize(options);
    return m_modes.createGameModeWithDefaultGameModeProperties(isChosen ? options[index]
                                                                        : RandomNumberGenerator::pick(options));
}

std::shared_ptr<GameMode> PayoutSimulation::playGenericTransition(const TriggerTransition& transition) {
    const auto output = simulateGenericBonusGame(m_player.getPlayerCurrentBet(), transition.genericBonusGameRounds);
    // The mode is created before the payment because the credits are booked under its name.
    auto mode = m_modes.createGameModeFromGenericTransition(output.getTransitionReward());
    if (output.getBonusGameReward().isValidReward())
        payGenericBonusGame(mode->getName(), output);
    return mode;
}

void PayoutSimulation::recordStart(const GameMode& mode) {
    m_results.addGameMode(mode);
    m_results.addTrigger(mode.getName());
    // The mode's own values are booked as what the trigger awarded: a start with 10 free spins at
    // multiplier 2 adds 10 and 2 to that mode's sums.
    m_results.addGenericTransitionWin(mode.getName(),
                                      {mode.getFreeSpinCount(), mode.getMultiplier(), mode.getXpMultiplier()});
}

// Call only for a mode that has a bonus game, as the name property is used without a check. A game
// name that matches none of the branches pays and records nothing.
void PayoutSimulation::playBonusGame(const GameMode& mode) {
    constexpr int kLevel = SimulatedMachine::kLevelIndex;
    const BonusGamesManager& games = m_machine.bonusGames;
    const std::string& game = mode.getProperty<BonusGameNameProperty>()->name;
    const std::int64_t bet = m_player.getPlayerCurrentBet();

    if (game == BonusGamesManager::kZuruRavo) {
        payBonus(mode.getName(), ZuruRavoBonusGameSimulator::simulate(bet, games.getZuruRavoData(kLevel)).win);
    } else if (game == BonusGamesManager::kPickAnObject) {
        payBonus(mode.getName(), BonusGamePickAnObjectSimulator::simulate(bet, games.getPickAnObjectData(kLevel)));
    } else if (game == BonusGamesManager::kWheelSpin) {
        const auto sectors = games.getWheelSpinAmounts(kLevel, bet);
        // A wheel without sectors is booked as a win of 0, since there is nothing to pick from.
        payBonus(mode.getName(), sectors.empty() ? 0 : RandomNumberGenerator::pick(sectors));
    } else if (game == BonusGamesManager::kGenericBonusGame) {
        payGenericBonusGame(mode.getName(), simulateGenericBonusGame(bet, games.getGenericBonusGameData(kLevel)));
    }
}

// The store takes the gems, rubies and rounds here and the credits through payBonus. Rubies are
// worth experience in proportion to the bet, as in earnXp.
void PayoutSimulation::payGenericBonusGame(const std::string& modeName, const GenericBonusGameOutput& output) {
    const BonusGameReward& reward = output.getBonusGameReward();
    m_results.addGenericBonusGameWin(modeName, output);
    payBonus(modeName, reward.credits);
    m_player.changeGemsBy(reward.gems, false, false);
    if (m_options.levelUps)
        m_player.addXpForRubies(reward.rubies * m_player.getPlayerCurrentBet());
}

// Books the same amount in the store and in the wallet; ReportValidator compares the two, so
// neither may change alone.
void PayoutSimulation::payBonus(const std::string& modeName, std::int64_t credits) {
    m_results.addFreeGameWin(modeName, credits, false);
    m_player.changeCreditsBy(credits, false, false);
}

} // namespace zx
