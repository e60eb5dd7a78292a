/*
 * Starts the game and moves it between its lobby and level scenes. The constructor fills and runs
 * the loading chain, which reports back through updateProgress and allTaskComplete; the latter
 * registers the observers and opens the first main menu. From then on events drive the scene
 * changes, and each load of the lobby works through what has been left waiting for it: arrival, a
 * failed level, rewards and the update alert.
 */
#include "app/GameFactory.h"

#include "app/GameShell.h"
#include "app/links/RetentionLinks.h"
#include "app/links/ShopLinks.h"
#include "app/startup/StartupTasks.h"
#include "core/analytics/AnalyticsHandler.h"
#include "core/common/CommonModule.h"
#include "core/common/PushNotificationManager.h"
#include "core/config/ConfigurationStorageHandler.h"
#include "core/loading/LoadingScene.h"
#include "engine/files/Settings.h"
#include "lobby/menu/MainMenuScene.h"
#include "services/catalogue/LevelConfigHandler.h"

namespace zx {
namespace {

void postPlayerTags(const PlayerProgressManager& player) {
    PushNotificationManager::postTags({{"PLAYER_COINS", std::to_string(player.getCredits())},
                                       {"PLAYER_GEMS", std::to_string(player.getGems())},
                                       {"PLAYER_STARS", std::to_string(player.getStars())}});
}

// Until its first spin has started.
bool isForcedGiftDue() {
    return CommonModule::getInstance()->isForcedFreeSpinEnabled() && !engine::settings().getBool("ForcedFreeSpinFlag");
}

} // namespace

GameFactory::GameFactory(LoadingScene* loadingScene) : m_loadingScene(loadingScene) {
    GameShell::removeSplashScreen();
    // The answer may come after this object has gone, so the callback is wrapped in whileAlive.
    GameShell::getGameLoadStartTime(
        engine::whileAlive(this, [this](double milliseconds) { m_firstRun.setLoadStartTime(milliseconds); }));
    ConfigurationStorageHandler::initialize();
    addLoadingProcessesInChain(m_loadingChain, m_game);
    // Runs last, since the tasks have to be in the chain and the configuration storage initialised
    // before it starts.
    m_loadingChain.execute();
}

GameFactory::~GameFactory() = default;

void GameFactory::updateProgress(int weight) {
    // The scene is held weakly, so progress that arrives after it has gone is dropped.
    if (m_loadingScene)
        m_loadingScene->increaseProgressBy(m_loadingChain.percentOf(weight));
}

void GameFactory::allTaskComplete() {
    // Registered before the menu is created, so that its kMainMenuLoaded event finds an observer.
    addObservers();
    m_game.leaderboard.onEnterForeground();
    createMainMenuScene(true);
}

void GameFactory::addObservers() {
    addSceneObservers();
    addPopupObservers();
    addRewardObservers();
    addSessionObservers();
}

void GameFactory::addSceneObservers() {
    observe(kOpenMainMenuScene, [this] {
        m_game.leaderboard.postLeaderboardPlayerData();
        LevelConfigHandler::refreshLevelConfig();
        createMainMenuScene(false);
    });

    observe(kMainMenuLoaded, [this] {
        onMainMenuLoaded();
        FirstRunReporter::postScreenEvent("DisplayMainMenu", "DisplayMainMenuFirstEver");
        // Added after onMainMenuLoaded, so it joins the queue behind the popups queued there.
        m_game.popups.add<PendingPurchasePopupLink>(m_game.player);
    });

    observe(kOpenIngameScene, [this] {
        m_game.gameScenes.createIngameScene(false);
        FirstRunReporter::postScreenEvent("DisplayLevel", "DisplayLevelFirstEver");
    });

    observe(kFirstRunTimeToSpin, [this] { m_firstRun.onFirstSpin(); });
}

void GameFactory::createMainMenuScene(bool firstTime) {
    postPlayerTags(m_game.player);
    AnalyticsHandler::postCrashlyticsCustomLog("Creating main menu scene");
    m_game.popups.clearAllTasks();
    // The queue was just cleared, and a dropped placement would never report its end. A flag left
    // at true would keep queueOnLoadPlacement from adding another.
    m_onLoadPlacementQueued = false;
    ViewManager::showScene(engine::create<MainMenuScene>(m_game.player, m_game.bundles, m_game.settings, firstTime));
}

void GameFactory::onMainMenuLoaded() {
    // Only the first load after an arrival was marked gets in; coming back from a level finds
    // false and skips it.
    if (std::exchange(m_mainMenuArrivalPending, false))
        onMainMenuArrival();
    // Reading the level also resets it, so one failure is handled once.
    if (const int level = std::exchange(m_levelFailedToOpen, kNoLevel); level != kNoLevel)
        onLevelFailedToOpen(level);
    checkAndAwardOffersCoins();
    checkAndAwardLoginReward();
    checkForUpdateAlert();
}

void GameFactory::onMainMenuArrival() {
    m_firstRun.onMainMenuArrival();
    // While the gift is due it takes the place of the onLoad placement, even when it was queued on
    // an earlier arrival.
    if (isForcedGiftDue()) {
        if (!std::exchange(m_freeSpinGiftQueued, true))
            m_game.popups.add<FreeSpinLink>();
        return;
    }
    // A player back from an errand the app sent them on gets no onLoad placement. The flag is used
    // up here, so the next arrival can have one.
    if (std::exchange(m_managedBackgroundTask, false))
        m_game.leaderboard.setManagedBackgroundTask(false);
    else
        queueOnLoadPlacement();
}

} // namespace zx
