/*
 * Builds the commands that the post-spin sequence runs, and hands them out as shared command
 * pointers. The static methods work from their arguments alone, while the others also pass on the
 * LevelServices given to the constructor. Callbacks and layers that a step needs later go in when
 * it is created, and the work itself waits until the command starts.
 */
#pragma once

#include "core/queues/Command.h"
#include "engine/actions/Action.h"

namespace zx {

class AchievementsManager;
class GridLayer;
class HudLayer;
class Module2xTriggerCommand;
class SpecialOfferBadgeManager;
class TapTileManager;
class WinAnimationBuilder;
struct LevelServices;

// Makes the steps of the post-spin sequence. A step's name is only a label, for logs and tests.
class CommandFactory {
public:
    explicit CommandFactory(LevelServices& level) : m_level(level) {}

    static CommandPtr createFunctionCommand(std::function<void()> function, std::string name);
    // The node and the action are passed separately, so the caller chooses which node the action
    // belongs to.
    static CommandPtr createActionCommand(engine::Node* node, engine::ActionRef action, std::string name);

    // Wins
    CommandPtr createMysteryCommand(GridLayer& grid) const;
    static CommandPtr createWinAnimationsCommand(engine::Node& node, WinAnimationBuilder& builder);
    static CommandPtr createFiveOfAKindCommand();
    CommandPtr createBigWinCommand() const;
    static CommandPtr createJackpotWinCommand(int level, std::int64_t amount);

    // Achievements
    static CommandPtr createAchievementCompletedCommand(AchievementsManager& achievements);
    static CommandPtr createAchievementCompletePopupCommand(AchievementsManager& achievements, HudLayer& hud);
    static CommandPtr createAchievementProgressNotificationCommand(AchievementsManager& achievements);

    // The player's progress
    CommandPtr createLevelUpCommand(int starsBefore, std::function<void()> onCreditsUpdated,
                                    std::function<void(int level)> onLevelChosen) const;
    CommandPtr createPlayerTypeChoicePopupCommand() const;
    CommandPtr createUpdatePlayerBetAfterLevelUpCommand(HudLayer& hud) const;

    // Game modes
    CommandPtr createPickAGameModeCommand() const;
    CommandPtr createHiddenSelectionPopupCommand() const;
    CommandPtr createBonusGameCommand() const;
    // The callback gets the level's index once that level is ready. It is not called when the
    // player declines, the download fails or the wait is given up.
    CommandPtr createExternalTriggerCommand(std::function<void(int levelIndex)> onLevelReady) const;
    CommandPtr createFreeSpinPopupCommand(bool isDirect) const;
    CommandPtr createBonusGamePopupCommand() const;
    CommandPtr createGameModeEndedPopupCommand(bool isBonusGame, HudLayer& hud) const;
    CommandPtr createReelBgAndFreeSpinPanelCommand(HudLayer& hud, GridLayer& grid, bool isStarting) const;

    // Special offers
    CommandPtr createSpecialOfferWinMultiplierCommand(SpecialOfferBadgeManager& badges) const;
    CommandPtr createSpecialOfferFreeSpinMultiplierCommand(SpecialOfferBadgeManager& badges) const;
    CommandPtr createRiggedSpecialOfferCommand() const;

    // The shop
    CommandPtr createLowCoinsPromotionCommand() const;

    // Promotions
    static CommandPtr createPlacementSequenceCommand(std::string placement, std::string name);
    CommandPtr createTapTileCommand(TapTileManager& tiles) const;
    // Returns the concrete type rather than CommandPtr, so that the caller can ask isListening().
    static std::shared_ptr<Module2xTriggerCommand>
    create2xTriggerCommand(std::function<void(std::function<void()> onPaid)> show2xWin, double waitSeconds);

private:
    // Held by reference, so the services must outlive the factory. Const methods can still hand it
    // on as mutable, since constness does not reach through a reference.
    LevelServices& m_level;
};

} // namespace zx
