#include "app/AppDelegate.h"
#include "app/EntryPoint.h"
#include "app/GameFactory.h"
#include "core/common/AppEvents.h"
#include "core/common/LoadingWait.h"
#include "core/social/VersionUpdateModule.h"
#include "core/statistics/PlayerActionsManager.h"
#include "engine/files/Settings.h"
#include "engine/net/HttpClient.h"
#include "engine/ui/Label.h"
#include "support/GameTest.h"

namespace zx {
namespace {

using engine::Value;
using engine::ValueMap;
using testing::ElementsAre;
using testing::IsEmpty;

class ApplicationTest : public testing_support::GameTest {
protected:
    ~ApplicationTest() override {
        // The scenes go while the application still exists, since they may use what it owns.
        engine::stage().clear();
        game.reset();
    }

    // Runs the start-up tasks, and then puts an empty lobby in place of the real one and its arrival popups.
    void launch(const std::function<void()>& whileLoading = {}) {
        game->onLaunch();
        // Runs between the launch and the first wait, which is the moment to set replies that the
        // start-up tasks will ask for.
        if (whileLoading)
            whileLoading();
        wait(1);
        engine::dispatch(kOpenMainMenuScene);
        step();
        showBareScene(SceneKind::Lobby);
    }
    // The value, or the parameters, of each analytics event of that name.
    engine::ValueList posted(std::string_view name) {
        engine::ValueList values;
        for (const Value& event : phone().sent("postCustomEvent")) {
            if (event["eventName"].asString() == name)
                values.push_back(event[event.contains("eventValue") ? "eventValue" : "eventParams"]);
        }
        return values;
    }
    void record(std::initializer_list<engine::Event<>> events) {
        for (const engine::Event<> event : events)
            subscriptions += engine::listen(event, -1, [this, event] { heard.push_back(event.name); });
    }
    void leaveAndReturn() {
        game->onBackground();
        game->onForeground();
        // The return is announced on the next frame, so without this step nothing would be heard
        // of it.
        step();
    }

    std::unique_ptr<engine::Application> game = createApplication();
    engine::Subscriptions subscriptions;
    std::vector<std::string_view> heard;
};

TEST_F(ApplicationTest, TellsOfLeavingAtOnceAndOfReturningOnTheNextFrame) {
    launch();
    record({kAppComesBackground, kLocalNotificationRegister, kAppComesForeground, kLocalNotificationCancel});
    const Sound* music = SoundsHandler::music().find(SoundsHandler::playMusic("homescreen-music", true));
    // Coming to the foreground without having left must announce nothing.
    game->onForeground();
    step();
    EXPECT_THAT(heard, IsEmpty());

    game->onBackground();
    // The second call checks that leaving twice is announced once.
    game->onBackground();
    EXPECT_TRUE(engine::stage().isPaused());
    EXPECT_EQ(music->state(), Sound::State::Paused);
    game->onForeground();
    // Already in the foreground again, but no frame has passed, so only the leaving has been
    // heard. The exchange empties the list for the check after the step.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre(kLocalNotificationRegister.name, kAppComesBackground.name));

    step();
    EXPECT_THAT(heard, ElementsAre(kLocalNotificationCancel.name, kAppComesForeground.name));
    EXPECT_EQ(music->state(), Sound::State::Playing);
}

TEST_F(ApplicationTest, AnErrandOtherThanALoginDoesNotEndTheSession) {
    launch();
    record({kSpecialOfferSessionStarted});
    // The number is how many new sessions the return may start. The login stands last, so an
    // exemption left over from the errand before it would show as 0 instead of 1.
    for (const auto& [errand, sessions] : {std::pair{kInAppPurchaseTaskStarted, 0},
                                           {kShareTaskStarted, 0},
                                           {kManagedBackgroundTaskStarted, 0},
                                           {kFacebookLoginTaskStarted, 1}}) {
        engine::dispatch(errand);
        leaveAndReturn();
        EXPECT_EQ(std::exchange(heard, {}).size(), sessions) << errand.name;
    }
}

TEST_F(ApplicationTest, TheSettingsWaitTheirTurnAndFreeTheQueue) {
    launch();
    engine::dispatch(kOpenSettingsPopup);
    engine::dispatch(kOpenSettingsPopup);
    // Two requests show one popup at a time: back closes the first, the second follows, and the
    // third round finds none.
    for (const std::size_t expected : {1, 1, 0}) {
        wait(1);
        EXPECT_EQ(popupCount(), expected);
        pressBack();
    }
}

// Its overlay shows in its own turn, never over the popup before it, and goes after a time with the error.
TEST_F(ApplicationTest, TheBoardWaitsItsTurnAndGivesUpAfterItsTime) {
    launch();
    // Holds back the answer, so that the overlay stays until its time runs out.
    engine::http().hold("Leaderboard");
    engine::dispatch(kOpenSettingsPopup);
    engine::dispatch(kOpenLeaderboardPopup);
    wait(1);
    EXPECT_FALSE(scene().find("CommonLoadingLayer"));
    pressBack();
    wait(1);
    EXPECT_TRUE(scene().find("CommonLoadingLayer"));
    wait(LoadingWait::kDefaultTimeoutSeconds);
    EXPECT_FALSE(scene().find("CommonLoadingLayer"));
    EXPECT_EQ(scene().require<engine::Label>("common_popup_title")->text(), "LEADERBOARD");
    pressBack();
    // The late answer arrives after the popup was closed, and must not open a board any more.
    engine::http().release();
    wait(2);
    EXPECT_EQ(popupCount(), 0U);
}

TEST_F(ApplicationTest, CreditsRewardsBeyond32Bits) {
    launch();
    const GameStatus before = statusOf(*game);
    // Above 4,294,967,295, the most that 32 bits can hold; cut to 32 bits it would add only
    // 705,032,704.
    engine::dispatch(kRewardCredits, 5'000'000'000);
    engine::dispatch(kRewardGems, 7);
    EXPECT_EQ(statusOf(*game).credits - before.credits, 5'000'000'000);
    EXPECT_EQ(statusOf(*game).gems - before.gems, 7);
}

TEST_F(ApplicationTest, APurchaseMakesAPayingPlayerAtOnceAndForGood) {
    launch();
    const GameServices& services = dynamic_cast<AppDelegate&>(*game).factory()->services();
    ASSERT_FALSE(services.player.isPayingUser());
    engine::dispatch(kInAppPurchaseDone, std::string("coins_pack_1"));
    EXPECT_TRUE(services.player.isPayingUser());

    // A second manager, built on the same settings, sees only what was stored, so this proves that
    // the purchase was saved and not just kept in memory.
    const PlayerProgressManager saved{services.settings, std::make_shared<UserDefaultsDataStorageManager>(), true};
    EXPECT_THAT(saved.getPurchases(), ElementsAre("coins_pack_1"));
}

TEST_F(ApplicationTest, QueuesTheLevelNotices) {
    launch();
    engine::dispatch(kUnsupportedLevelSelected);
    engine::dispatch(kLevelNotReady);
    engine::dispatch(kOpenDownloadFailurePopup, {.level = 3});
    // One button for each notice in the order of dispatch. Each tap closes its popup and lets the
    // next one in.
    for (const char* button : {"Btn_Ok", "Btn_Ok", "Btn_No"}) {
        ASSERT_EQ(popupCount(), 1);
        tapOn(button);
    }
    EXPECT_EQ(popupCount(), 0);
}

// Only a download that did not come blames the connection.
TEST_F(ApplicationTest, ADownloadsPopupSaysWhyItFailed) {
    launch();
    const std::pair<DownloadFailure, std::string_view> cases[] = {
        {DownloadFailure::NotArrived, "DOWNLOAD FAILED"},
        {DownloadFailure::Refused, "DOWNLOAD DAMAGED"},
        {DownloadFailure::NoRoom, "NO ROOM LEFT"},
    };
    for (const auto& [failure, title] : cases) {
        engine::dispatch(kOpenDownloadFailurePopup, {3, failure});
        ASSERT_EQ(popupCount(), 1);
        EXPECT_EQ(scene().require<engine::Label>("common_popup_title")->text(), title);
        // Closes the popup, so that the next failure is again the only one counted.
        tapOn("Btn_No");
    }
}

TEST_F(ApplicationTest, AForcedUpdateWaitsOutALoadingSceneAndIsShownOnce) {
    launch();
    engine::dispatch(kMainMenuLoaded);
    // The update is found while a loading scene is up, and the alert is expected only once the
    // lobby has been reached.
    showBareScene(SceneKind::Loading);
    setRows("UpdateVersion", R"([{"Platform": "all", "Version": "99.0.0", "Force": true}])");
    VersionUpdateModule::getInstance()->initialize(true);
    step();

    // The alerts expected at the first and at the second arrival in the lobby.
    for (const std::size_t alerts : {1, 0}) {
        engine::dispatch(kOpenMainMenuScene);
        showBareScene(SceneKind::Lobby);
        engine::dispatch(kMainMenuLoaded);
        EXPECT_EQ(popupCount(), alerts);
        pressBack();
    }
    EXPECT_THAT(phone().openedUrls, testing::SizeIs(1));
}

TEST_F(ApplicationTest, ReportsTheFirstSessionOnce) {
    // The phone's clock began the load a quarter of a second ago, in milliseconds since 1970.
    launch([this] { phone().reply("getGameLoadStartTime", ValueMap{{"gameLoadStartTime", kStartTime * 1000 - 250}}); });
    EXPECT_THAT(posted("GameStartCrossPlatformFirstEver"), ElementsAre("1"));
    EXPECT_THAT(posted("DebugResolution:HDR"), ElementsAre("1"));
    // Two sessions of 42 seconds each, of which only the first may be reported.
    for (int session = 0; session < 2; ++session) {
        engine::dispatch(kMainMenuLoaded);
        advanceClock(42);
        leaveAndReturn();
    }
    EXPECT_THAT(posted("FirstRunLoadTime"), ElementsAre("250.000000"));
    EXPECT_THAT(posted("FirstRunSessionLength"), ElementsAre("42.000000"));
    EXPECT_THAT(posted("DisplayMainMenu"), ElementsAre("1"));
    // The fallback is true, so the check passes only if false was really stored.
    EXPECT_FALSE(engine::settings().getBool("GameFirstSessionEver", true));
}

TEST_F(ApplicationTest, ReportsWhatWasDoneInEachLevelSinceTheLastReport) {
    launch();
    PlayerActionsManager actions;
    // Five levels, so that levels 1 and 3, used below, are within the count.
    actions.setLevelCountSource([] { return 5; });
    for (int spin = 0; spin < 2; ++spin) {
        actions.addToUserSpinCount(3);
        // The amount comes first and the level second. Two bets of 3,000,000,000 make
        // 6,000,000,000, which also checks that the sum is not kept in 32 bits.
        actions.addToBetAmount(3'000'000'000, 3);
        actions.addToTimeSpentInLevel(4, 1);
    }
    actions.logUserActions();
    // One more spin after a report: the next report must say 1 and not 3, and the first-run count
    // must not be sent again.
    actions.addToUserSpinCount(3);
    actions.logUserActions();

    const auto only = [](const char* level, const char* value) { return Value(ValueMap{{level, value}}); };
    EXPECT_THAT(posted("Spins"), ElementsAre(only("Level3", "2"), only("Level3", "1")));
    EXPECT_THAT(posted("FirstRunNoOfSpins"), ElementsAre(only("Level3", "2")));
    EXPECT_THAT(posted("TotalBet"), ElementsAre(only("Level3", "6000000000")));
    // Twice 4 in level 1 gives 8.
    EXPECT_THAT(posted("TimeSpent"), ElementsAre(only("Level1", "8")));
    // No win was added, so no event is sent, not even one with 0.
    EXPECT_THAT(posted("TotalWin"), IsEmpty());
}

} // namespace
} // namespace zx
