#pragma once

#include "app/FirstRunReporter.h"
#include "app/GameServices.h"
#include "core/common/AppEvents.h"
#include "core/loading/LoadingChain.h"
#include "engine/base/Object.h"

namespace zx {

class LoadingScene;

// The composition root. It owns the long-lived managers and runs the start-up tasks behind the loading scene;
// from then on it routes the app-wide events: to a scene, to a popup, to the wallet.
// Its work is spread over GameFactory.cpp (start-up and scenes), GameFactoryPopups.cpp and GameFactorySession.cpp.
class GameFactory final : public engine::Watchable, private ILoadProgressDelegate {
public:
    explicit GameFactory(LoadingScene* loadingScene);
    ~GameFactory() override;

    // Sends the background events before it returns.
    void onPause();
    // Sends the foreground events on the next frame.
    void onResume();

    const GameServices& services() const { return m_game; }

private:
    // Start-up
    void updateProgress(int weight) override;
    void allTaskComplete() override;
    void addObservers();
    template <class Payload, class Callback>
    void observe(engine::Event<Payload> event, Callback callback) {
        m_observers += engine::listen(event, kDefaultPriority, std::move(callback));
    }

    // Scenes
    void addSceneObservers();
    void createMainMenuScene(bool firstTime);
    void onMainMenuLoaded();
    void onMainMenuArrival();

    // Popups and rewards
    void addPopupObservers();
    void addRewardObservers();
    void onUnsupportedLevelSelected();
    void onLevelNotReadyEvent();
    void onLevelFailedToOpen(int level);
    // Opens the level and the game mode that the text names.
    void onTriggerFreeSpinPopup(const std::string& triggerJson);
    void queueOnLoadPlacement();
    void displayShopClosePlacement();
    void checkAndAwardOffersCoins();
    // A login that answered only after the game had ended pays what its offer showed.
    void checkAndAwardLoginReward();
    void checkForUpdateAlert();
    void onUpdateAlertLoaded(bool forced);
    void queueUpdateAlert();

    // Leaving and returning
    void addSessionObservers();
    void managedBackgroundEventStarted() { m_managedBackgroundTask = true; }
    void markNotSessionEnd() { m_notSessionEnd = true; }
    void onAppComesBackground();
    // The first session's length, if it has just ended, and what was done in each level.
    void postAnalyticsEvent();
    void onAppComesForeground();
    void endManagedBackgroundTask();
    void dispatchCustomEvents();
    void onBackButtonPressed();
    void exitGame();

    GameServices m_game;
    LoadingChain m_loadingChain{this};
    engine::WeakRef<LoadingScene> m_loadingScene;
    FirstRunReporter m_firstRun;

    // The next time that the lobby loads, the player is arriving rather than coming back from a level.
    bool m_mainMenuArrivalPending = true;
    // The app has sent the player away since their last arrival: to an ad, the store, a share sheet or a login.
    bool m_managedBackgroundTask = false;
    // The next return goes on with the same session.
    bool m_notSessionEnd = false;
    // Until its chain has ended, or the queue is dropped.
    bool m_onLoadPlacementQueued = false;
    // The update alert and the forced gift are each offered once in a run.
    bool m_versionAlertHandled = false;
    bool m_freeSpinGiftQueued = false;
    // Until the lobby has come back.
    int m_levelFailedToOpen = kNoLevel;

    engine::Timers m_timers;
    engine::Subscriptions m_observers;
};

} // namespace zx
