#pragma once

#include "core/common/ViewManager.h"
#include "core/queues/CommandQueue.h"
#include "features/achievements/AchievementsManager.h"
#include "features/wheel/BonusWheelManager.h"
#include "monetisation/banner/BannerAdManager.h"
#include "monetisation/offers/SpecialOfferBadgeManager.h"
#include "scene/commands/CommandFactory.h"
#include "scene/taptile/TapTileManager.h"
#include "scene/wins/WinAnimationBuilder.h"

namespace zx {

class JackpotDisplay;
class PopupLayer;
struct UpdatedTransitions;

// The scene of an open level. A spin is computed and paid before any reel moves; the reels then play it back, and one
// queue of commands presents the result and moves the game on, to the next spin or to the player.
class GameScene : public AppScene {
public:
    struct Views {
        // The level's cabinet and background, in which the grid's nodes and the win lines hang.
        engine::Node* machine = nullptr;
        GridLayer* grid = nullptr;
        WinlineLayer* winlines = nullptr;
        HudLayer* hud = nullptr;
    };

    GameScene(LevelServices& level, const Views& views, bool forcedFreeSpin);
    ~GameScene() override;

    // Whether the reels are at rest and nothing is being presented.
    bool isIdle() const;
    bool isInFreeSpinMode() const;
    bool isInDefaultGameMode() const;

    const LevelServices& getServices() const { return m_level; }
    const GridLayer& getGridLayer() const { return m_gridLayer; }

private:
    using Condition = Command::Condition;

    // Events (GameScene.cpp)
    void onEnter() override;
    void handleExternalTrigger();
    void onBackKey();
    void showSpecialOfferButton();

    // The road of a spin (GameSceneSpin.cpp)
    void spinButtonTouched();
    void tryToSpin();
    void startSpin();
    void clearLastSpin();
    void takeBet(std::int64_t bet);
    void computeAndPaySpin(std::int64_t bet);
    void spinEnded();
    void updateCrashlyticsSpinModeKey() const;

    // The post-spin sequence (GameSceneSequence.cpp). A condition is asked when its step's turn comes.
    void updateGraphicsAfterSpin();
    void addStep(const CommandPtr& command, Condition condition = {});
    void addStep(std::string name, std::function<void()> function, Condition condition = {});
    void addDelay(std::string name, double seconds, Condition condition = {});

    void addWinSequenceToCommandQueue();
    void addNewTriggerTransitionsCommandToCommandQueue();
    void addLevelUpCommandsToCommandQueue();
    void addPlayerTypeChoicePopupCommandToCommandQueue();
    // The player's choices, then the change of mode that they shape.
    void addPicksAndGameModeChangeToCommandQueue();
    void addPickAGameModeCommandToCommandQueue();
    void addFreeSpinPopupCommandToCommandQueueForHiddenSelection();
    void addHiddenSelectionPopupCommandToCommandQueue();
    void addGameModeChangeCommandToCommandQueue();
    void addGameModeEndSequenceToCommandQueue();
    void addLowCoinsPromotionCommandToCommandQueue();
    void addGameModeStartedSequenceToCommandQueue();
    void addBonusGamePopupCommandToCommandQueue(Condition condition);
    void addFreeSpinPopupCommandToCommandQueueForDirectFreeSpin(Condition condition);
    void addRiggedSpecialOfferCommandToCommandQueue();
    void addFreeSpinMultiplierUpdaterCommandToCommandQueue();
    void addFreeSpinMultiplierApplierCommandToCommandQueue();
    void addFreeSpinCountUpdaterCommandToCommandQueue();
    void addBonusGameToCommandQueue();
    void addAchievementsCheckSequenceToCommandQueue();
    void addAchievementCompletedCommandToCommandQueue();
    void addAchievementCompletePopupCommandToCommandQueue();
    void addAchievementProgressNotificationCommandToCommandQueue();
    void addLeaderboardNotificationCheckSequenceToCommandQueue();
    void addSpecialOfferCheckSequenceToCommandQueue();
    void addRespinSequenceToCommandQueue();
    void addSceneChangeCommandToCommandQueue();

    void playRubyTileXpCollectAnimations();
    void broadcastFreeSpinCountAfterSpin(const UpdatedTransitions& transitions) const;
    void updateFixedBetValue(const UpdatedTransitions& transitions);
    void checkForMaxBet();
    // Whether the last change of mode ended free spins, and whether it left them, ended or interrupted.
    bool gameModeEndedPopupPredicate() const;
    bool reelBgAndFreeSpinPanelPredicate() const;
    void checkForAchievements();
    void changeScene();

    // The double win, tap tiles, placements and the banner (GameScenePromotions.cpp)
    void showOnLoadLevelPlacement();
    void startBanner();
    void addTapTileCommandToCommandQueue();
    void add2xButtonSequenceToCommandQueue();
    void x2WinButtonTouched();
    void show2xWin(const std::function<void()>& onPaid);
    void x2WinButtonCoinsCallback(std::int64_t amount);

    // What the last change of mode did.
    const UpdatedTransitions& getTransitions() const;

    LevelServices& m_level;
    const int m_levelIndex;
    const std::int64_t m_entryTime;
    GridLayer& m_gridLayer;
    WinlineLayer& m_winlines;
    HudLayer& m_hud;
    PopupLayer* m_popupLayer;
    JackpotDisplay* m_jackpot;
    AchievementsManager m_achievements;

    CommandFactory m_commands;
    WinAnimationBuilder m_winAnimations;
    TapTileManager m_tapTiles{m_level, m_gridLayer, m_hud};
    BonusWheelManager m_bonusWheel;
    BannerAdManager m_banner;
    std::weak_ptr<Module2xTriggerCommand> m_doubleWinStep;
    SpecialOfferBadgeManager m_offerBadges;

    int m_starsBeforeSpin = 0;
    // The level that the player has chosen to go on to, from a level-up.
    int m_nextLevel;
    // Whether the sticky tiles are those of a mode that has just begun, rather than of the last spin's grid.
    bool m_areStickiesFresh = true;
    bool m_isFreeSpinForced;

    // Last, so that its commands go before anything that they use.
    CommandQueue m_commandQueue;
};

} // namespace zx
