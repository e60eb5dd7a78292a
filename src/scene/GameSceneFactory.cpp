/*
 * Opens a level in stages: a loading scene goes up at once, a chain of tasks enters the level,
 * preloads its assets and builds its GameScene, and the end of the chain shows the result. The
 * building task reports no error. It returns early and leaves m_gameScene null, which
 * allTaskComplete takes as the sign to undo the entry and go back to the lobby. An external
 * trigger joins the same path through createIngameScene, waits in the trigger manager meanwhile,
 * and is used up when the slot engine is configured.
 */
#include "scene/GameSceneFactory.h"

#include "core/analytics/AnalyticsHandler.h"
#include "core/common/AppEvents.h"
#include "core/loading/LoadingScene.h"
#include "core/queues/PopUpQue.h"
#include "engine/animation/Layout.h"
#include "engine/files/Budget.h"
#include "engine/graph/Stage.h"
#include "features/freespins/FreeSpinsHandler.h"
#include "scene/GameScene.h"
#include "scene/PreloadTasks.h"
#include "scene/grid/GridLayer.h"
#include "scene/hud/HudLayer.h"
#include "scene/wins/WinlineLayer.h"
#include "services/widgets/LevelButton.h"
#include "slotengine/level/BundleManager.h"
#include "slotengine/level/LevelManager.h"
#include "slotengine/level/assets/LevelAssetsManager.h"
#include "slotengine/meters/MeterStateSerialiser.h"
#include "slotengine/player/GameSettingsManager.h"
#include "slotengine/player/PlayerProgressManager.h"

namespace zx {

using namespace engine;

GameSceneFactory::GameSceneFactory(const AppServices& app) : m_level(app) {}

// A scene that was built but never shown reports to the level's managers as it goes, so it goes before them.
GameSceneFactory::~GameSceneFactory() {
    // Members are destroyed after this body, so m_level is still whole here while the scene is let
    // go.
    m_gameScene = nullptr;
    Object::collectGarbage();
}

void GameSceneFactory::createIngameScene(bool forcedFreeSpin) {
    // A level is on its way already.
    if (m_loadingScene)
        return;
    m_level.popupQueue.clearAllTasks();
    LevelButton* picture = LevelButton::create(m_level.player.getCurrentLevel());
    picture->setAnchor({0.5, 0});
    // Takes the body's own offset off the height: with the picture at 300 and its body at 40, the
    // picture moves to 260.
    picture->setY(picture->y() - picture->getBodyPostion().y);
    m_loadingScene = LoadingScene::create(picture);
    ViewManager::showScene(m_loadingScene);
    m_level.bundles.resetSearchingPaths();
    chargeLevelBudget();

    AnalyticsHandler::postCrashlyticsCustomLog("Preloading of the game scene started");
    addLoadingProcessesInChain(forcedFreeSpin);
    m_loadingChain.execute();
}

void GameSceneFactory::chargeLevelBudget() {
    // The budget is tied to the folder where the level's configuration is really found. A new
    // Budget for each opening keeps one level's overrun from counting against the next.
    const std::string definition = files().resolve(m_level.bundles.getCurrentLevelPath() + "LevelConfig.json");
    m_levelBudget = std::make_shared<Budget>();
    chargeMakingTo(m_levelBudget, folderOf(definition));
}

void GameSceneFactory::applyExternalTrigger(const std::string& json) {
    m_level.externalTriggers.addTriggerJson(json);
    m_triggerCommand = CommandFactory(m_level).createExternalTriggerCommand([this](int levelIndex) {
        // A refused level drops its trigger, which would otherwise stay pending and could be
        // applied when that level is opened later.
        if (m_level.bundles.selectLevel(levelIndex))
            createIngameScene(FreeSpinsHandler::isForced());
        else
            m_level.externalTriggers.clear();
    });
    // The member keeps the command alive while it runs. The callback is set before start(), so
    // that a command that completes at once is let go too.
    m_triggerCommand->setCompleteCallback([this] { m_triggerCommand = nullptr; });
    m_triggerCommand->start();
}

void GameSceneFactory::addLoadingProcessesInChain(bool forcedFreeSpin) {
    // The order matters: the level is entered before its assets are loaded, and the scene is built
    // last from both. The weights add up to 4, so the shared assets stand for half of the progress
    // and entering the level for none of it.
    m_loadingChain.add<PreloadGameAssets>(2);
    // A level that was open until now has cleared the current level on its way out.
    m_loadingChain.add<CallFuncLoadingTask>(
        [this, levelIndex = m_level.player.getCurrentLevel()] { m_level.player.enterLevel(levelIndex); }, 0);
    m_loadingChain.add<PreloadLevelAssets>(m_level, 1);
    m_loadingChain.add<CallFuncLoadingTask>([this, forcedFreeSpin] { switchToIngameScene(forcedFreeSpin); }, 1);
}

void GameSceneFactory::updateProgress(int weight) {
    // The reference is weak, so progress that comes after the loading scene has gone is dropped.
    if (m_loadingScene)
        m_loadingScene->increaseProgressBy(m_loadingChain.percentOf(weight));
}

void GameSceneFactory::switchToIngameScene(bool forcedFreeSpin) {
    const int levelIndex = m_level.player.getCurrentLevel();
    AnalyticsHandler::postCrashlyticsCustomLog(fmt::format("Creating game scene for level {}", levelIndex));
    const auto assets = m_level.levelAssets.getLevelAssetsData(levelIndex);
    Node* machine = m_level.bundles.getGridLayer();
    if (!assets || !machine || !m_level.levels.isLevelDataLoaded(levelIndex))
        return;
    machine->setAnchor(kCenter);
    machine->setPosition(stage().visibleSize().center());
    // This has to come before the grid is built, since the row counts, tiles and win lines below
    // are read from the mode that it sets.
    configureSlotEngine(levelIndex, *assets);

    const GameModeManager& modes = m_level.gameModes;
    const auto structure =
        SlotGridStructure::create(machine->child("slotgrid"), modes.getCurrentRowCounts(), modes.getCurrentTiles(),
                                  modes.getCurrentGameMode()->hasEmptySpace());
    if (!structure)
        return;
    m_level.gridAnimations.setAnimationScale(structure->getScale());
    m_level.levelAnimations.init(machine->child(LevelAnimationManager::LevelAnimationLayerName),
                                 structure->getReelCount());

    GameScene::Views views{.machine = machine};
    views.hud = create<HudLayer>(m_level.player, m_level.sounds, m_level.settings, m_level.spinSettings);
    auto context =
        std::make_unique<GridContext>(structure, assets, m_level.spinner, m_level.sounds, m_level.spinSettings);
    // The rubies' worth follows from the player's bet, and is set while the context is still owned
    // here: the grid layer takes it over next.
    context->items.updateCurrentXpPerRuby(static_cast<int>(getXpPerRuby(m_level.player.getPlayerCurrentBet())));
    views.grid = create<GridLayer>(std::move(context), m_level.gridAnimations, m_level.levelAnimations,
                                   m_level.settings.getGameplaySettings().enableStartSpinOnTappingGrid);
    views.winlines = structure->getLayout().add<WinlineLayer>(modes.getCurrentWinlines(), *structure);
    // What was refused for the budget's sake would leave the machine without it.
    if (m_levelBudget && m_levelBudget->isOverrun())
        return;
    m_gameScene = create<GameScene>(m_level, views, forcedFreeSpin);
}

void GameSceneFactory::configureSlotEngine(int levelIndex, const LevelAssetsData& assets) {
    m_level.spinSettings.setSpinSettingsPerType(assets.spinSettings);
    m_level.meters.setLevel(levelIndex);

    const auto levelData = m_level.levels.getLevelData(levelIndex);
    ExternalTriggerManager& triggers = m_level.externalTriggers;
    // A trigger counts for its own level alone: with one pending for level 7, opening level 3 gets
    // null. It is fetched before clear(), which then empties the manager in both cases, so that a
    // trigger is used at most once.
    const auto trigger = triggers.getPendingLevelIndex() == levelIndex
                             ? triggers.getPendingTriggerWithDefaultGameModeProperties(*levelData)
                             : nullptr;
    triggers.clear();
    m_level.gameModes.setLevelData(levelData, trigger.get());
    m_level.outcome.levelSelected(levelIndex, assets.bigWinData);
}

void GameSceneFactory::allTaskComplete() {
    AnalyticsHandler::postCrashlyticsCustomLog("Preloading of the game scene finished");
    // The exchange empties the member as it hands the scene over. A scene left there would be
    // shown in place of a later level that failed to build.
    if (m_gameScene)
        return ViewManager::showScene(std::exchange(m_gameScene, nullptr));
    // Read before leaveLevel(), which clears the current level, as the event has to name the one
    // that failed.
    const int levelIndex = m_level.player.getCurrentLevel();
    m_level.gameModes.reset();
    m_level.player.leaveLevel();
    dispatch(kLevelFailedToOpen, levelIndex);
    dispatch(kOpenMainMenuScene);
}

} // namespace zx
