/*
 * Turns a computed spin into a queue of commands that presents it: the win, a level-up, the change
 * of game mode, then achievements, offers and the next spin. updateGraphicsAfterSpin fills the
 * queue in the order of play and starts it. What the outcome has already settled decides at once
 * whether a step is added. What depends on the mode is left to a condition, because the
 * transitions change when changeGameModeCommand runs, in the middle of the queue. Later steps read
 * them through getTransitions(), and m_nextLevel carries a chosen level to the last step.
 */
#include "scene/GameScene.h"

#include "core/common/AppEvents.h"
#include "core/sound/SoundsHandler.h"
#include "engine/actions/Actions.h"
#include "features/leaderboard/LeaderboardManager.h"
#include "monetisation/offers/SpecialOfferHandler.h"
#include "scene/GameSceneReplacer.h"
#include "scene/LevelServices.h"
#include "scene/commands/AchievementCommands.h"
#include "scene/grid/GridLayer.h"
#include "scene/hud/HudLayer.h"
#include "scene/sound/SoundEngine.h"
#include "slotengine/level/BundleManager.h"
#include "slotengine/player/PlayerProgressManager.h"

namespace zx {

using namespace engine;

namespace {

// An empty slot means that there was no such transition, and answers false.
bool isFreeSpins(const UpdatedTransitions::Slot& transition) {
    return transition && transition->targetMode->hasFreeSpins();
}

bool isBonusGame(const UpdatedTransitions::Slot& transition) {
    return transition && transition->targetMode->hasBonusGame();
}

} // namespace

const UpdatedTransitions& GameScene::getTransitions() const {
    return m_level.gameModes.getUpdatedTransitions();
}

void GameScene::addStep(const CommandPtr& command, Condition condition) {
    // An empty condition is not passed on, so it cannot replace one that the command already has.
    if (condition)
        command->setStartCondition(std::move(condition));
    m_commandQueue.push(command);
}

void GameScene::addStep(std::string name, std::function<void()> function, Condition condition) {
    addStep(CommandFactory::createFunctionCommand(std::move(function), std::move(name)), std::move(condition));
}

void GameScene::addDelay(std::string name, double seconds, Condition condition) {
    addStep(CommandFactory::createActionCommand(this, act::delay(seconds), std::move(name)), std::move(condition));
}

void GameScene::updateGraphicsAfterSpin() {
    if (!m_level.spinner.getSimulationGrid().getMysteryTileContainer().empty())
        addStep(m_commands.createMysteryCommand(m_gridLayer));
    if (m_level.outcome.getCurrentSpinRubiesCount() != 0)
        addStep("showRubyCommand", [this] { playRubyTileXpCollectAnimations(); });
    if (m_level.outcome.getCurrentSpinWinCredits() > 0)
        addWinSequenceToCommandQueue();
    else
        addStep("noWinCommand", [this] {
            m_gridLayer.displayTileSpineAnimations(m_level.outcome.getWonTilePositions());
            m_hud.displayDefaultTexts();
        });

    // From here to the start of the new mode the order is fixed: the spin's triggers become
    // pending, the player's picks shape the next one, it is processed, the old mode is closed on
    // screen and the new one is opened.
    addNewTriggerTransitionsCommandToCommandQueue();
    addLevelUpCommandsToCommandQueue();
    addPlayerTypeChoicePopupCommandToCommandQueue();
    addPicksAndGameModeChangeToCommandQueue();
    addGameModeEndSequenceToCommandQueue();
    addLowCoinsPromotionCommandToCommandQueue();
    addGameModeStartedSequenceToCommandQueue();

    addAchievementsCheckSequenceToCommandQueue();
    addAchievementCompletedCommandToCommandQueue();
    addAchievementCompletePopupCommandToCommandQueue();
    addAchievementProgressNotificationCommandToCommandQueue();
    addLeaderboardNotificationCheckSequenceToCommandQueue();
    addSpecialOfferCheckSequenceToCommandQueue();
    addTapTileCommandToCommandQueue();
    add2xButtonSequenceToCommandQueue();
    addRespinSequenceToCommandQueue();
    addSceneChangeCommandToCommandQueue();
    // Started once the whole sequence is in place. Steps that are added later, by leaveBonusMode
    // or changeScene, join a queue that is already running.
    m_commandQueue.start();
}

void GameScene::playRubyTileXpCollectAnimations() {
    std::vector<Rect> rubies;
    // The cast passes over a position whose item is not a ruby, so the HUD gets rectangles for the
    // rubies that are really on the grid.
    for (const TilePosition position : m_level.outcome.getRubyPositions())
        if (auto* ruby = dynamic_cast<RubySpinItem*>(m_gridLayer.getSpinItem(position.reel, position.row))) {
            // The HUD is not in the grid's coordinates, so it gets world rectangles. They are
            // taken before the scale animation starts, which could change them.
            rubies.push_back(ruby->transformToWorld().apply(Rect{{}, ruby->size()}));
            ruby->runScaleAnimation();
        }
    m_hud.playRubyTileXpCollectAnimations(rubies, m_level.player.getStars(), m_level.player.getXp());
    SoundsHandler::playSfx(SoundEngine::m_defaultRubyTileCollectSfx);
}

void GameScene::addWinSequenceToCommandQueue() {
    addDelay("afterSpinDelay", 0.1);
    // Expanded tiles take their place before the win animations play over them.
    if (!m_level.spinner.getWinDetector().getExpandedTileContainer().empty())
        addStep(
            CommandFactory::createActionCommand(&m_gridLayer, m_gridLayer.getExpansionAction(), "expanisionCommand"));
    addStep(CommandFactory::createWinAnimationsCommand(*this, m_winAnimations));
    if (m_level.outcome.isFiveOfAKindOccurred())
        addStep(CommandFactory::createFiveOfAKindCommand());
    addStep(m_commands.createSpecialOfferWinMultiplierCommand(m_offerBadges));
    // A jackpot takes the place of the big win: a spin that has both shows the jackpot alone, and
    // the OnBigWin placement is not offered.
    if (const std::int64_t jackpot = m_level.outcome.getCurrentSpinJackpotCredits(); jackpot > 0) {
        addStep(CommandFactory::createJackpotWinCommand(m_levelIndex, jackpot));
    } else if (m_level.outcome.isAnyOfBigWinsOccurred()) {
        addStep(m_commands.createBigWinCommand());
        addStep(CommandFactory::createPlacementSequenceCommand("OnBigWin", "placementSequenceCommandOnBigWin"));
    }
}

void GameScene::addNewTriggerTransitionsCommandToCommandQueue() {
    // Added in a step rather than while the queue is being filled, so that the win is presented
    // before the new triggers are pending.
    addStep("addNewTriggerTransitionsCommand",
            [this] { m_level.gameModes.addTriggerTransitions(m_level.spinner.getTriggerTransitions()); });
}

void GameScene::addLevelUpCommandsToCommandQueue() {
    if (m_level.player.getLevelUpBonusCredits() == 0)
        return;
    const auto countCreditsUp = [this] { m_hud.onCreditsUpdated(true); };
    // The choice is only noted here. It holds back the respin at the end of the queue, and
    // changeScene then acts on it.
    const auto chooseLevel = [this](int level) { m_nextLevel = level; };
    addStep(m_commands.createLevelUpCommand(m_starsBeforeSpin, countCreditsUp, chooseLevel));
    addStep(m_commands.createUpdatePlayerBetAfterLevelUpCommand(m_hud));
    addDelay("", 1);
    addStep(CommandFactory::createPlacementSequenceCommand("OnLevelUp", "placementSequenceCommandOnLevelUp"));
}

// The command itself asks whether the player is to choose now.
void GameScene::addPlayerTypeChoicePopupCommandToCommandQueue() {
    addStep(m_commands.createPlayerTypeChoicePopupCommand());
}

// The player's choices shape the next pending transition, which is then processed.
void GameScene::addPicksAndGameModeChangeToCommandQueue() {
    addPickAGameModeCommandToCommandQueue();
    addFreeSpinPopupCommandToCommandQueueForHiddenSelection();
    addHiddenSelectionPopupCommandToCommandQueue();
    addGameModeChangeCommandToCommandQueue();
}

void GameScene::addPickAGameModeCommandToCommandQueue() {
    addStep(m_commands.createPickAGameModeCommand());
}

void GameScene::addFreeSpinPopupCommandToCommandQueueForHiddenSelection() {
    // Asked separately for the delay and the popup, each at its own turn. By then the player may
    // have picked a game mode, so the answer cannot be worked out while the queue is being filled.
    const auto isNext = [this] {
        return m_level.gameModes.isNextTransitionOfType(TransitionType::HiddenSelectionPopup);
    };
    addDelay("", 1, isNext);
    addStep(m_commands.createFreeSpinPopupCommand(false), isNext);
}

void GameScene::addHiddenSelectionPopupCommandToCommandQueue() {
    addStep(m_commands.createHiddenSelectionPopupCommand());
}

void GameScene::addGameModeChangeCommandToCommandQueue() {
    addStep("changeGameModeCommand", [this] {
        // Has to come first: the three lines below read the transitions that it leaves behind. The
        // stickies count as fresh when a mode has started or resumed, and as the last spin's when
        // the mode has stayed the same.
        m_level.gameModes.processNextTriggerTransition();
        m_areStickiesFresh = getTransitions().getStartingOrResumingTransition() != nullptr;
        broadcastFreeSpinCountAfterSpin(getTransitions());
        updateFixedBetValue(getTransitions());
    });
}

// Across a change of mode the panel goes on showing the count of the mode that was left.
void GameScene::broadcastFreeSpinCountAfterSpin(const UpdatedTransitions& transitions) const {
    // With no mode entered, this is simply the current count. If a bonus game interrupts a round
    // with 7 spins left, the panel keeps 7. If nothing was left behind, it shows 0. The entered
    // mode's own count follows in updateFreeSpinCountCommand, after the popups.
    int count = m_level.gameModes.getCurrentFreeSpinCount();
    if (transitions.getStartingOrResumingTransition()) {
        const auto& left = transitions.getEndedOrInterruptedTransition();
        count = left ? left->targetMode->getFreeSpinCount() : 0;
    }
    dispatch(kUpdateFreeSpinCount, count);
}

void GameScene::updateFixedBetValue(const UpdatedTransitions& transitions) {
    const auto& entered = transitions.getStartingOrResumingTransition();
    if (!entered)
        return;
    const auto fixedBet = entered->targetMode->getProperty<FixedBetProperty>();
    const auto& left = transitions.getEndedOrInterruptedTransition();
    // A retrigger goes on with the bet that its round began with.
    if (fixedBet && left && left->targetMode->getName() == entered->targetMode->getName())
        return;
    // Entering a mode without the property sets 0, which undoes the bet that an earlier mode had
    // fixed: a mode fixed at 200 sets 200, and going back to one without the property sets 0
    // again.
    m_level.player.setFixedBet(fixedBet ? fixedBet->bet : 0);
    m_hud.updateBetValueText();
}

bool GameScene::gameModeEndedPopupPredicate() const {
    return isFreeSpins(getTransitions().ended);
}

bool GameScene::reelBgAndFreeSpinPanelPredicate() const {
    return isFreeSpins(getTransitions().getEndedOrInterruptedTransition());
}

void GameScene::addGameModeEndSequenceToCommandQueue() {
    const auto haveEnded = [this] { return gameModeEndedPopupPredicate(); };
    // The popup and the check of the bet wait for a round that has ended. A round that is merely
    // interrupted has its panel taken down by the step below but gets no popup, as it will go on
    // later.
    addStep(m_commands.createGameModeEndedPopupCommand(false, m_hud), haveEnded);
    addStep(m_commands.createReelBgAndFreeSpinPanelCommand(m_hud, m_gridLayer, false),
            [this] { return reelBgAndFreeSpinPanelPredicate(); });
    addStep("checkForMaxBetCommand", std::bind_front(&GameScene::checkForMaxBet, this), haveEnded);
}

// The command itself asks whether the player is short of coins.
void GameScene::addLowCoinsPromotionCommandToCommandQueue() {
    addStep(m_commands.createLowCoinsPromotionCommand());
}

// A star earned during free spins has raised the maximum.
void GameScene::checkForMaxBet() {
    // A selected button stands for the maximum, whatever its value: if that has risen from 500 to
    // 1000, the bet follows to 1000. A bet chosen in another way is left as it is.
    if (m_hud.isMaxBetBtnSelected()) {
        m_level.player.setToMaxBet();
        m_hud.updateBet();
    }
}

void GameScene::addGameModeStartedSequenceToCommandQueue() {
    // Makes a condition for one type of popup. The inner lambda holds its own copy of the type,
    // since it is asked long after this method has returned. It looks at the starting slot alone,
    // so a mode that resumes is not announced again.
    const auto startedWith = [this](TransitionType type) {
        return [this, type] {
            return getTransitions().starting && m_level.gameModes.getCurrentTransition().transitionType == type;
        };
    };
    addDelay("delayBeforeGameModeStarted", 0.1,
             [this] { return getTransitions().getStartingOrResumingTransition() != nullptr; });
    addBonusGamePopupCommandToCommandQueue(startedWith(TransitionType::DirectBonusPopup));
    addFreeSpinPopupCommandToCommandQueueForDirectFreeSpin(startedWith(TransitionType::DirectFreeSpinPopup));
    addRiggedSpecialOfferCommandToCommandQueue();
    // The multiplier is read, then applied, then the count is sent to the panel. Applying it
    // before it is read would use an older value.
    addFreeSpinMultiplierUpdaterCommandToCommandQueue();
    addFreeSpinMultiplierApplierCommandToCommandQueue();
    addFreeSpinCountUpdaterCommandToCommandQueue();
    addStep(m_commands.createReelBgAndFreeSpinPanelCommand(m_hud, m_gridLayer, true),
            [this] { return isFreeSpins(getTransitions().getStartingOrResumingTransition()); });
    addStep(m_commands.createSpecialOfferFreeSpinMultiplierCommand(m_offerBadges),
            [this] { return isFreeSpins(getTransitions().starting); });
    addBonusGameToCommandQueue();
}

void GameScene::addBonusGamePopupCommandToCommandQueue(Condition condition) {
    addStep(m_commands.createBonusGamePopupCommand(), std::move(condition));
}

void GameScene::addFreeSpinPopupCommandToCommandQueueForDirectFreeSpin(Condition condition) {
    addStep(m_commands.createFreeSpinPopupCommand(true), std::move(condition));
}

// It comes before the free spins are counted, so that a multiplier taken now applies to them.
void GameScene::addRiggedSpecialOfferCommandToCommandQueue() {
    // Both are known when the queue is filled, so without a rigged offer there is no step at all.
    if (m_level.spinner.getRigger().isRigged() && m_level.rigging.getRiggedSpecialOfferType() != SpecialOfferType::None)
        addStep(m_commands.createRiggedSpecialOfferCommand());
}

// An offer's multiplier of free spins, read when the spins are about to be counted.
void GameScene::addFreeSpinMultiplierUpdaterCommandToCommandQueue() {
    addStep("updateFreeSpinMultiplierCommand", [&modes = m_level.gameModes] {
        modes.setFreeSpinCountMultiplier(SpecialOfferHandler::getFreeSpinMultiplier());
    });
}

// Only a round that begins now is multiplied: one that resumes has been already.
void GameScene::addFreeSpinMultiplierApplierCommandToCommandQueue() {
    addStep("FreeSpinMultiplierApplierCommand", [this] {
        // The mode has changed by now, so isInFreeSpinMode() speaks of the mode that has just
        // begun.
        if (getTransitions().starting && isInFreeSpinMode())
            m_level.gameModes.applyFreeSpinCountMultiplier();
    });
}

// A round that begins shows the count that it was won with, which an offer's badge may then multiply.
void GameScene::addFreeSpinCountUpdaterCommandToCommandQueue() {
    addStep("updateFreeSpinCountCommand", [this] {
        const GameModeManager& modes = m_level.gameModes;
        // With 10 spins won and a multiplier of 2, the panel gets 10 here, although the round
        // already has 20. A round that resumes with 6 left gets 6. If no mode was entered, nothing
        // is sent.
        if (isFreeSpins(getTransitions().starting))
            dispatch(kUpdateFreeSpinCount, modes.getCurrentFreeSpinCountWithoutMultiplier());
        else if (getTransitions().getStartingOrResumingTransition())
            dispatch(kUpdateFreeSpinCount, modes.getCurrentFreeSpinCount());
    });
}

void GameScene::addBonusGameToCommandQueue() {
    const auto isDue = [this] { return isBonusGame(getTransitions().getStartingOrResumingTransition()); };
    const auto showTotal = [this] {
        // The slot is read without a check, which holds because isDue is this step's condition and
        // the mode does not change between the two.
        const std::string& bonusMode = getTransitions().getStartingOrResumingTransition()->targetMode->getName();
        // The bonus game's credits are kept apart from the spin's, so they are added for display:
        // a spin win of 300 and a bonus of 1200 show 1500.
        m_hud.displayTotalWinAmount(m_level.outcome.getCurrentSpinWinCredits() +
                                    m_level.outcome.getGameModeCredits(bonusMode));
    };
    // A bonus game ends without a spin, so the mode changes again at once, in place of the rest of this sequence.
    const auto leaveBonusMode = [this] {
        m_commandQueue.clear();
        // The spin's triggers are not added again, as they would then be pending twice. The steps
        // go into the queue that is running this one, so no start() is needed.
        addPicksAndGameModeChangeToCommandQueue();
        addGameModeEndSequenceToCommandQueue();
        // This brings the bonus game's steps with it, so when another bonus game is pending it is
        // played in turn and leaves through the same lambda.
        addGameModeStartedSequenceToCommandQueue();
        addRespinSequenceToCommandQueue();
        addSceneChangeCommandToCommandQueue();
    };
    addStep(m_commands.createBonusGameCommand(), isDue);
    addStep(m_commands.createGameModeEndedPopupCommand(true, m_hud), isDue);
    addStep("updateHudCommand", showTotal, isDue);
    addStep("checkIfTriggerStackIsNotEmpty", leaveBonusMode, isDue);
}

void GameScene::addAchievementsCheckSequenceToCommandQueue() {
    addStep("checkForAchievementsCommand", [this] { checkForAchievements(); });
}

void GameScene::addAchievementCompletedCommandToCommandQueue() {
    // Queued after each spin, because it is checkForAchievements, one step earlier, that settles
    // whether there is anything to show. The two steps that follow ask the same question at their
    // own turn.
    addStep(CommandFactory::createAchievementCompletedCommand(m_achievements),
            [this] { return m_achievements.isAchievementCompleted(); });
}

// A video may double the reward.
void GameScene::addAchievementCompletePopupCommandToCommandQueue() {
    addStep(CommandFactory::createAchievementCompletePopupCommand(m_achievements, m_hud),
            [this] { return m_achievements.isAchievementCompleted() && AchievementCompletePopupCommand::isOnOffer(); });
}

void GameScene::addAchievementProgressNotificationCommandToCommandQueue() {
    addStep(CommandFactory::createAchievementProgressNotificationCommand(m_achievements),
            [this] { return m_achievements.isAchievementCompleted(); });
}

void GameScene::checkForAchievements() {
    const GameOutcomeStorage& outcome = m_level.outcome;
    const auto& starting = getTransitions().starting;
    // A bet counts as the maximum when there is no higher one to go to. The starting slot may be
    // empty: isBonusGame is asked first, so the mode's name is read only when there is a mode.
    m_achievements.updateAchievementsAfterSpin(
        {.wonCredits = outcome.getCurrentSpinWinCredits() > 0,
         .maxBet = !m_level.player.isNextBetAvailable(),
         .gameModeWon = isBonusGame(starting) && outcome.getGameModeCredits(starting->targetMode->getName()) != 0,
         .fiveOfAKind = outcome.isFiveOfAKindOccurred(),
         .bigWin = outcome.isAnyOfBigWinsOccurred()});
}

void GameScene::addLeaderboardNotificationCheckSequenceToCommandQueue() {
    addStep("checkForAchievementsCommand", [this] { m_level.leaderboard.updateNotificationsAfterSpin(); });
}

void GameScene::addSpecialOfferCheckSequenceToCommandQueue() {
    // The offers are moved on by a spin without a win, which the outcome already tells while the
    // queue is being filled.
    if (m_level.outcome.getCurrentSpinWinCredits() == 0)
        addStep("checkForSpecialOffersCommand", [this] { m_offerBadges.updateSpecialOfferAfterNoWinSpin(); });
}

void GameScene::addRespinSequenceToCommandQueue() {
    // No bet is taken for a spin that a change of level would abandon.
    const auto isRespinDue = [this] { return m_level.respin.isRespinNeeded() && m_nextLevel == kNoLevel; };
    // This is not the exact opposite of isRespinDue. When a respin is needed but a new level has
    // been chosen, neither holds: no spin starts, the buttons stay as they are, and the queue goes
    // on to changeScene.
    const auto isPlayersTurn = [this] { return !m_level.respin.isRespinNeeded(); };
    const auto respin = [this] { tryToSpin(); };
    const auto enableHud = [this] { m_hud.enableButtonsOnSpinEnded(true); };
    addDelay("delayBeforeRespinCommand", 0.01, isRespinDue);
    addStep("respinCommand", respin, isRespinDue);
    addStep("enableHudButtonsCommand", enableHud, isPlayersTurn);
}

void GameScene::addSceneChangeCommandToCommandQueue() {
    addStep("sceneChangeCommand", [this] { changeScene(); });
}

void GameScene::changeScene() {
    // The choice is cleared before anything else. If the level is then refused, isRespinDue finds
    // kNoLevel, and the respin that the choice had held back can take place.
    const int nextLevel = std::exchange(m_nextLevel, kNoLevel);
    if (nextLevel == kNoLevel)
        return;
    // On refusal the respin steps are added a second time, behind this one. They start the next
    // spin or give the buttons back, so that the player is not left on a stopped scene.
    if (m_level.bundles.selectLevel(nextLevel))
        ViewManager::showScene(create<GameSceneReplacer>(m_level.player, nextLevel));
    else
        addRespinSequenceToCommandQueue();
}

} // namespace zx
