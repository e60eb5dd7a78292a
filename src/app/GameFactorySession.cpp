/*
 * Handles leaving the game, returning to it and quitting. onPause and onResume send fixed
 * sequences of events, each ending with the one that this class observes itself to do its own
 * share. Two flags set by errands such as sharing or buying decide what the return means: whether
 * a new session starts, and whether the arrival in the lobby may show its placement.
 */
#include "app/GameFactory.h"

#include "app/GameShell.h"
#include "core/common/ViewManager.h"
#include "core/sound/SoundsHandler.h"
#include "engine/graph/Stage.h"
#include "features/jackpot/JackpotSystemHandler.h"
#include "monetisation/placements/PlacementHandler.h"
#include "services/catalogue/LevelConfigHandler.h"

namespace zx {
namespace {

// The events go out in the order of the list, which the callers rely on to put the app-wide event
// last.
void dispatchInOrder(std::initializer_list<engine::Event<>> events) {
    for (const engine::Event<> event : events)
        engine::dispatch(event);
}

} // namespace

void GameFactory::addSessionObservers() {
    observe(kAppComesForeground, [this] { onAppComesForeground(); });
    observe(kAppComesBackground, [this] { onAppComesBackground(); });
    observe(kBackButtonPressed, [this] { onBackButtonPressed(); });

    // These errands set both flags, so the return neither starts a new session nor brings up the
    // onLoad placement.
    for (const engine::Event<> errand : {kShareTaskStarted, kManagedBackgroundTaskStarted, kInAppPurchaseTaskStarted}) {
        observe(errand, [this] {
            managedBackgroundEventStarted();
            markNotSessionEnd();
        });
    }
    // The return from a login does start a new session.
    observe(kFacebookLoginTaskStarted, [this] { managedBackgroundEventStarted(); });
}

void GameFactory::onPause() {
    // kAppComesBackground comes last, so the notification events have gone out before
    // onAppComesBackground pauses the sounds and logs the player's actions.
    dispatchInOrder({kAdsLimitSessionEnded, kAchievementBackgroundNotifications, kLevelBackgroundNotifications,
                     kFreeSpinsBackgroundNotifications, kLocalNotificationRegister, kAppComesBackground});
}

void GameFactory::onResume() {
    // A delay of 0 puts the events off to the next frame instead of sending them inside the call
    // from the host.
    m_timers.once("dispatchEventKey", 0, [this] { dispatchCustomEvents(); });
}

void GameFactory::dispatchCustomEvents() {
    dispatchInOrder({kMoreGamesForegroundNotification, kLevelUnlockNotification, kFreeSpinsForegroundNotifications,
                     kLocalNotificationCancel, kAppComesForeground});
}

void GameFactory::onAppComesBackground() {
    postAnalyticsEvent();

    m_game.leaderboard.onEnterBackground();
    JackpotSystemHandler::onEnterBackground();
    // Paused under its own level, which onAppComesForeground has to name again to resume.
    SoundsHandler::pauseAll(kAppPauseLevel);
}

void GameFactory::postAnalyticsEvent() {
    m_firstRun.onBackground();
    m_game.playerActions.logUserActions();
}

void GameFactory::onAppComesForeground() {
    // The flag covers one return only. After a share the session events are skipped, and the
    // return after that sends them again unless another errand has set it.
    if (!std::exchange(m_notSessionEnd, false))
        dispatchInOrder({kPromoLimitSessionEnded, kSpecialOfferSessionStarted, kRespinSessionReset});

    LevelConfigHandler::downloadNewConfiguration();
    if (ViewManager::isMainMenuSceneLoaded()) {
        LevelConfigHandler::refreshLevelConfig();
        // Has to be set before endManagedBackgroundTask below, which reads it to tell whether an
        // arrival will follow.
        m_mainMenuArrivalPending = true;
    }

    m_game.leaderboard.onEnterForeground();
    endManagedBackgroundTask();
    GameShell::removeSplashScreen();
    SoundsHandler::resumeAll(kAppPauseLevel);
    JackpotSystemHandler::onEnterForeground();
}

// The flag is for the return from the errand alone. In the lobby the arrival that follows this return takes it;
// anywhere else nothing would, and it would swallow the next real arrival.
void GameFactory::endManagedBackgroundTask() {
    // After a share from a level no arrival is pending, so the flag is cleared here. After one
    // from the lobby it stays true, and onMainMenuArrival clears it and leaves out the placement.
    if (!m_mainMenuArrivalPending && std::exchange(m_managedBackgroundTask, false))
        m_game.leaderboard.setManagedBackgroundTask(false);
}

void GameFactory::onBackButtonPressed() {
    // Back does nothing while a placement is running. Otherwise the game quits from the callback
    // given to the onExit placement, not from here.
    if (!PlacementHandler::isPlacementRunning())
        PlacementHandler::showPlacementAt("onExit", ViewManager::getPopupLayer(),
                                          engine::whileAlive(this, [this] { exitGame(); }));
}

void GameFactory::exitGame() {
    m_onLoadPlacementQueued = false;
    // Quitting does its own leaving work, a shorter form of onPause: two notification events, the
    // log of the player's actions and the jackpot's background call, all before the stage is asked
    // to quit.
    dispatchInOrder({kLevelBackgroundNotifications, kLocalNotificationRegister});
    m_game.playerActions.logUserActions();
    JackpotSystemHandler::onEnterBackground();
    engine::stage().requestQuit();
}

} // namespace zx
