/*
 * Builds the scene's commands, each made and named by the make template. The factory passes on the
 * whole of m_level or just the service that a command needs, and the caller supplies the rest.
 * Commands may keep references to what they are given, so services, managers and the HUD must
 * outlive them. Building a command does not start it: what it reads in virtualStart is the state
 * at that later moment, while a value worked out here belongs to the moment of creation.
 */
#include "scene/commands/CommandFactory.h"

#include "core/queues/BasicCommands.h"
#include "scene/LevelServices.h"
#include "scene/commands/AchievementCommands.h"
#include "scene/commands/BonusGameCommand.h"
#include "scene/commands/CelebrationCommands.h"
#include "scene/commands/ExternalTriggerCommand.h"
#include "scene/commands/GameModePopupCommands.h"
#include "scene/commands/JackpotWinCommand.h"
#include "scene/commands/LevelUpCommand.h"
#include "scene/commands/LowCoinsPromotionCommand.h"
#include "scene/commands/Module2xTriggerCommand.h"
#include "scene/commands/PickCommands.h"
#include "scene/commands/PlacementSequenceCommand.h"
#include "scene/commands/PlayerTypeChoicePopupCommand.h"
#include "scene/commands/PresentationCommands.h"
#include "scene/commands/SpecialOfferCommands.h"
#include "scene/taptile/TapTileCommands.h"

namespace zx {
namespace {

// Returns the concrete type, which create2xTriggerCommand relies on; elsewhere it converts to
// CommandPtr. Forwarding keeps lvalues as references, so a Step whose constructor takes m_level by
// reference gets the factory's own object.
template <class Step, class... Args>
std::shared_ptr<Step> make(std::string name, Args&&... args) {
    auto command = std::make_shared<Step>(std::forward<Args>(args)...);
    command->setName(std::move(name));
    return command;
}

} // namespace

// The caller supplies the name, since the class alone does not tell one function from another.
CommandPtr CommandFactory::createFunctionCommand(std::function<void()> function, std::string name) {
    return make<FunctionCommand>(std::move(name), std::move(function));
}

CommandPtr CommandFactory::createActionCommand(engine::Node* node, engine::ActionRef action, std::string name) {
    return make<ActionCommand>(std::move(name), node, std::move(action));
}

CommandPtr CommandFactory::createMysteryCommand(GridLayer& grid) const {
    return make<MysteryCommand>("mysteryCommand", m_level, grid);
}

CommandPtr CommandFactory::createWinAnimationsCommand(engine::Node& node, WinAnimationBuilder& builder) {
    return make<WinAnimationsCommand>("winAnimationsCommand", node, builder);
}

CommandPtr CommandFactory::createFiveOfAKindCommand() {
    return make<FiveOfAKindCommand>("fiveOfAKindCommand");
}

// BigWinCommand reads the outcome only when it starts, so it can be made before the spin's win is
// known.
CommandPtr CommandFactory::createBigWinCommand() const {
    return make<BigWinCommand>("bigWinCommand", m_level);
}

CommandPtr CommandFactory::createLevelUpCommand(int starsBefore, std::function<void()> onCreditsUpdated,
                                                std::function<void(int)> onLevelChosen) const {
    return make<LevelUpCommand>("levelUpCommand", m_level, starsBefore, std::move(onCreditsUpdated),
                                std::move(onLevelChosen));
}

CommandPtr CommandFactory::createPlayerTypeChoicePopupCommand() const {
    return make<PlayerTypeChoicePopupCommand>("PlayerTypeChoicePopupCommand", m_level.playerType);
}

CommandPtr CommandFactory::createJackpotWinCommand(int level, std::int64_t amount) {
    return make<JackpotWinCommand>("jackpotCommand", level, amount);
}

CommandPtr CommandFactory::createAchievementCompletedCommand(AchievementsManager& achievements) {
    return make<AchievementCompletedCommand>("AchievementCompletedCommand", achievements);
}

// Whether to make the offer is not decided here: AchievementCompletePopupCommand::isOnOffer is a
// separate test, and the command itself checks only the reward type and whether popups may show.
CommandPtr CommandFactory::createAchievementCompletePopupCommand(AchievementsManager& achievements, HudLayer& hud) {
    return make<AchievementCompletePopupCommand>("AchievementCompletePopupCommand", achievements, hud);
}

// This command completes within its own start, so what follows it in a queue does not wait for the
// badge.
CommandPtr CommandFactory::createAchievementProgressNotificationCommand(AchievementsManager& achievements) {
    return make<AchievementProgressNotificationCommand>("AchievementProgressNotificationCommand", achievements);
}

CommandPtr CommandFactory::createUpdatePlayerBetAfterLevelUpCommand(HudLayer& hud) const {
    return make<UpdatePlayerBetAfterLevelUpCommand>("UpdatePlayerBetAfterLevelUpCommand", m_level, hud);
}

CommandPtr CommandFactory::createSpecialOfferWinMultiplierCommand(SpecialOfferBadgeManager& badges) const {
    return make<SpecialOfferWinMultiplierCommand>("SpecialOfferWinMultiplierCommand", m_level.outcome, badges);
}

CommandPtr CommandFactory::createSpecialOfferFreeSpinMultiplierCommand(SpecialOfferBadgeManager& badges) const {
    // The name says FreeSpins where the class says FreeSpin, so look for both when tracing it.
    return make<SpecialOfferFreeSpinMultiplierCommand>("SpecialOfferFreeSpinsMultiplierCommand", m_level.gameModes,
                                                       badges);
}

CommandPtr CommandFactory::createRiggedSpecialOfferCommand() const {
    // The offer type is asked for here and not when the command starts, so the rigging must be
    // settled before this call.
    return make<RiggedSpecialOfferCommand>("RiggedSpecialOfferCommand", m_level.rigging,
                                           m_level.rigging.getRiggedSpecialOfferType());
}

CommandPtr CommandFactory::createLowCoinsPromotionCommand() const {
    return make<LowCoinsPromotionCommand>("LowCoinsPromotionCommand", m_level);
}

// Both parameters are strings and make takes the name first, so swapping them would still compile.
CommandPtr CommandFactory::createPlacementSequenceCommand(std::string placement, std::string name) {
    return make<PlacementSequenceCommand>(std::move(name), std::move(placement));
}

CommandPtr CommandFactory::createTapTileCommand(TapTileManager& tiles) const {
    return make<TapTileCommand>("tapTileCommand", tiles, m_level.respin);
}

// Returned as its own type, so that the caller can reach members that CommandPtr does not have.
std::shared_ptr<Module2xTriggerCommand>
CommandFactory::create2xTriggerCommand(Module2xTriggerCommand::ShowOffer show2xWin, double waitSeconds) {
    return make<Module2xTriggerCommand>("module2xWinCommand", std::move(show2xWin), waitSeconds);
}

CommandPtr CommandFactory::createPickAGameModeCommand() const {
    return make<PickAGameModeCommand>("pickAGameModeCommand", m_level);
}

CommandPtr CommandFactory::createHiddenSelectionPopupCommand() const {
    return make<HiddenSelectionPopupCommand>("hiddenSelectionPopupCommand", m_level.gameModes);
}

// The mode is looked up when the command starts, so this call need not know which bonus game will
// run.
CommandPtr CommandFactory::createBonusGameCommand() const {
    return make<BonusGameCommand>("bonusGameCommand", m_level);
}

CommandPtr CommandFactory::createExternalTriggerCommand(std::function<void(int levelIndex)> onLevelReady) const {
    return make<ExternalTriggerCommand>("ExternalTriggerCommand", m_level.externalTriggers, m_level.player,
                                        std::move(onLevelReady));
}

CommandPtr CommandFactory::createFreeSpinPopupCommand(bool isDirect) const {
    return make<FreeSpinPopupCommand>("", m_level, isDirect);
}

CommandPtr CommandFactory::createBonusGamePopupCommand() const {
    return make<BonusGamePopupCommand>("BonusGamePopupCommand", m_level);
}

CommandPtr CommandFactory::createGameModeEndedPopupCommand(bool isBonusGame, HudLayer& hud) const {
    return make<GameModeEndedPopupCommand>("gameModeEndedPopupCommand", m_level, isBonusGame, hud);
}

// Both values of isStarting go to the same command class. The name string repeats this method's
// name and not the class's.
CommandPtr CommandFactory::createReelBgAndFreeSpinPanelCommand(HudLayer& hud, GridLayer& grid, bool isStarting) const {
    return make<ReelBgAndFreeSpinPanelCommand>("createReelBgAndFreeSpinPanelCommand", m_level, hud, grid, isStarting);
}

} // namespace zx
