/*
 * Sets up a level's scene, starts it and cleans up after it. The constructor attaches the layers
 * and connects input events to the spin and menu handlers. Entering queues whatever a trigger has
 * left pending, then starts the banner and the on-load placement. The level's services are held by
 * reference and outlive the scene, so the destructor has to undo what the scene set in them.
 */
#include "scene/GameScene.h"

#include "core/common/AppEvents.h"
#include "core/statistics/PlayerActionsManager.h"
#include "engine/base/Clock.h"
#include "features/leaderboard/LeaderboardManager.h"
#include "monetisation/offers/OfferGutter.h"
#include "monetisation/offers/SpecialOfferHandler.h"
#include "scene/LevelServices.h"
#include "scene/grid/GridLayer.h"
#include "scene/hud/HudLayer.h"
#include "scene/hud/JackpotDisplay.h"
#include "scene/hud/PopupLayer.h"
#include "scene/sound/SoundEngine.h"
#include "slotengine/player/PlayerProgressManager.h"

namespace zx {

using namespace engine;

GameScene::GameScene(LevelServices& level, const Views& views, bool forcedFreeSpin)
    : AppScene(SceneKind::Level),
      m_level(level),
      m_levelIndex(level.player.getCurrentLevel()),
      m_entryTime(epochSeconds()),
      m_gridLayer(*views.grid),
      m_winlines(*views.winlines),
      m_hud(*views.hud),
      m_popupLayer(create<PopupLayer>()),
      m_jackpot(m_hud.add<JackpotDisplay>(m_levelIndex, level.player, level.outcome)),
      m_achievements(&m_hud, level.player),
      m_commands(level),
      m_winAnimations(level, m_hud, m_gridLayer, m_winlines),
      m_bonusWheel(m_hud, [this] { return m_hud.isMainMenuButtonEnabled(); }),
      m_banner(m_hud, {&m_bonusWheel, &m_hud, &m_gridLayer}),
      m_offerBadges(m_hud, m_hud),
      m_nextLevel(kNoLevel),
      m_isFreeSpinForced(forcedFreeSpin) {
    setName("GameScene");
    for (Node* layer : std::initializer_list<Node*>{views.grid, views.machine, views.hud, m_popupLayer})
        addChild(layer);

    keep(listen(kSpinButtonPressed, kDefaultPriority, [this] { spinButtonTouched(); }));
    // Touching the grid does the same as pressing the spin button, so both go through one handler
    // with the same checks.
    keep(listen(kGridTouched, kDefaultPriority, [this] { spinButtonTouched(); }));
    keep(listen(kSpinEnded, kDefaultPriority, [this] { spinEnded(); }));
    keep(listen(kDoubleWinButtonPressed, kDefaultPriority, [this] { x2WinButtonTouched(); }));
    keep(listenToBackKey(kDefaultPriority, [this] { onBackKey(); }));

    m_level.leaderboard.initialiseNotificationBadge(&m_hud);
    m_level.respin.initialize(m_hud);
    // A player who has not spun yet gets no offer button, and since this is checked only here, a
    // first spin does not add it.
    if (m_level.player.getTotalSpins() > 0)
        showSpecialOfferButton();
}

GameScene::~GameScene() {
    // Uses the level index and time read at construction, so the time is booked to the level that
    // was entered even if the player's current level has changed since.
    m_level.playerActions.addToTimeSpentInLevel(epochSeconds() - m_entryTime, m_levelIndex);
    // The music stops before the level's sounds are uncached, so that it is not playing from a
    // sound being released.
    m_level.sounds.stopSpinMusic();
    m_level.sounds.uncacheLevelSounds();
    m_level.player.leaveLevel();
    m_level.player.setFixedBet(0);
    m_level.gameModes.reset();
    // These two calls pair with the set-up in the constructor, which gave both services the HUD
    // that goes away with this scene.
    m_level.leaderboard.uninitialiseNotificationBadge();
    m_level.respin.deinitialize();
}

bool GameScene::isIdle() const {
    // Both parts are needed: the grid can be at rest while queued commands are still waiting to
    // run.
    return m_gridLayer.getGridStatus() == GridStatus::Idle && m_commandQueue.isEmpty();
}

bool GameScene::isInFreeSpinMode() const {
    return m_level.gameModes.getCurrentGameMode()->hasFreeSpins();
}

bool GameScene::isInDefaultGameMode() const {
    return m_level.gameModes.getCurrentGameMode()->isDefault();
}

void GameScene::onEnter() {
    // The trigger's commands are queued and started before the placement is asked for, so a popup
    // on load does not come ahead of them.
    handleExternalTrigger();
    startBanner();
    showOnLoadLevelPlacement();
}

// A pending trigger starts as if a spin had earned it. With none, every step passes and the controls come back.
void GameScene::handleExternalTrigger() {
    m_hud.enableButtonsOnSpinEnded(false);
    addPicksAndGameModeChangeToCommandQueue();
    addGameModeStartedSequenceToCommandQueue();
    addRespinSequenceToCommandQueue();
    addSceneChangeCommandToCommandQueue();
    // Started only once the steps are in, in the order picks and mode change, mode start, respin,
    // scene change. The scene change comes last because it would cut off whatever followed it.
    m_commandQueue.start();
}

void GameScene::showSpecialOfferButton() {
    const auto openOffer = [](SpecialOfferType type) {
        // The type travels as a std::uint8_t, so a listener has to read that type and cast it
        // back.
        dispatch(kSpecialOfferButtonPressed, static_cast<std::uint8_t>(type));
    };
    OfferGutter::place(SpecialOfferHandler::showSpecialOfferButton(&m_hud, {}, openOffer), OfferGutter::kButtonY);
}

void GameScene::onBackKey() {
    // The key follows the menu button: when that is disabled, so is this. The check for a scene
    // change keeps a second press from asking for the menu again while the scene is already
    // changing.
    if (isOnStage() && m_hud.isMainMenuButtonEnabled() && !ViewManager::isSceneChanging())
        dispatch(kOpenMainMenuScene);
}

} // namespace zx
