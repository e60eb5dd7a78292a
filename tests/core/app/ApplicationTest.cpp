/*
 * Launches the whole game on a platform that records custom analytics events and a wall clock that
 * the test moves by hand. The tests then send the application engine events or lifecycle calls and
 * look at what comes out: the events it dispatches in turn, the player's balance, popups on the
 * stage, stored settings and analytics. Leaving is told within the call, but returning is told on
 * the next frame, so the helpers step after a return.
 */
#include "core/app/EntryPoint.h"
#include "core/common/AppEvents.h"
#include "core/statistics/PlayerActionsManager.h"
#include "engine/base/Clock.h"
#include "engine/bridge/Platform.h"
#include "engine/files/JsonValue.h"
#include "engine/files/Settings.h"
#include "support/GameTest.h"

namespace zx {
namespace {

using engine::Value;
using engine::ValueMap;
using testing::ElementsAre;
using testing::IsEmpty;

// Keeps the analytics events that the game hands to the platform.
struct RecordingPlatform : engine::Platform {
    // Keeps custom events only and files them by name. An event carries either a single value or a
    // map of parameters, and whichever is present is stored, so the tests compare some lists with
    // strings and others with maps.
    void deliverMessage(std::string_view json) override {
        const Value message = engine::parseJsonValue(json).value();
        const Value& event = message["calling_method_params"];
        if (message["calling_method_name"].asString() == "postCustomEvent")
            events[event["eventName"].asString()].push_back(
                event[event.contains("eventValue") ? "eventValue" : "eventParams"]);
    }

    std::map<std::string, std::vector<Value>> events;
};

// The whole game, launched and past its start-up tasks, with an empty lobby on stage.
class ApplicationTest : public testing_support::GameTest {
protected:
    ApplicationTest() {
        // The game object was already created with the members, before this body runs. The
        // platform and the clock must be in place before the launch, because the first-run events
        // are sent during start-up and would otherwise be missed.
        engine::setPlatform(&device);
        engine::setWallClock([this] { return now; });
        game->onLaunch();
        wait(1);
        engine::dispatch(kOpenMainMenuScene);
        step();
        showBareScene(SceneKind::Lobby);
    }
    ~ApplicationTest() override {
        // The stage and the game go first, while the platform and the clock they may use still
        // exist. Both hooks point into this fixture, so they are taken out before its members die.
        engine::stage().clear();
        game.reset();
        engine::setWallClock({});
        engine::setPlatform(nullptr);
    }

    void record(std::initializer_list<engine::Event<>> events) {
        // The event is captured by value: the listener runs long after the list passed to this
        // method is gone.
        for (const engine::Event<> event : events)
            subscriptions += engine::listen(event, -1, [this, event] { heard.push_back(event.name); });
    }
    void leaveAndReturn() {
        game->onBackground();
        game->onForeground();
        step();
    }

    RecordingPlatform device;
    double now = 1'800'000'000;
    std::unique_ptr<engine::Application> game = createApplication();
    engine::Subscriptions subscriptions;
    std::vector<std::string_view> heard;
};

TEST_F(ApplicationTest, TellsOfLeavingAtOnceAndOfReturningOnTheNextFrame) {
    record({kAppComesBackground, kLocalNotificationRegister, kAppComesForeground, kLocalNotificationCancel});
    const Sound* music = SoundsHandler::music().find(SoundsHandler::playMusic("homescreen-music", true));
    // A return without a leaving before it, as at start-up, must tell nothing.
    game->onForeground();
    step();
    EXPECT_THAT(heard, IsEmpty());

    game->onBackground();
    // The second call finds the game already in the background; the list below must still hold
    // each notice once.
    game->onBackground();
    EXPECT_TRUE(engine::stage().isPaused());
    EXPECT_EQ(music->state(), Sound::State::Paused);
    game->onForeground();
    // No frame has run since the return, so only the leaving has been heard. The exchange empties
    // the list, which leaves the next check with the return alone.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre(kLocalNotificationRegister.name, kAppComesBackground.name));

    step();
    EXPECT_THAT(heard, ElementsAre(kLocalNotificationCancel.name, kAppComesForeground.name));
    EXPECT_EQ(music->state(), Sound::State::Playing);
}

TEST_F(ApplicationTest, AnErrandOtherThanALoginDoesNotEndTheSession) {
    record({kSpecialOfferSessionStarted});
    // Each pair is an errand and the number of new sessions expected after one trip away. The
    // login comes last and still gives 1, so the errands before it must not have left their
    // exemption behind.
    for (const auto& [errand, sessions] : {std::pair{kInAppPurchaseTaskStarted, 0},
                                           {kShareTaskStarted, 0},
                                           {kManagedBackgroundTaskStarted, 0},
                                           {kFacebookLoginTaskStarted, 1}}) {
        engine::dispatch(errand);
        leaveAndReturn();
        EXPECT_EQ(std::exchange(heard, {}).size(), sessions) << errand.name;
    }
}

TEST_F(ApplicationTest, CreditsRewardsBeyond32Bits) {
    const GameStatus before = statusOf(*game);
    // The amount is above 4,294,967,296; cut to 32 bits it would credit 705,032,704. Differences
    // are compared, so the test does not depend on the starting balance.
    engine::dispatch(kRewardCredits, 5'000'000'000);
    engine::dispatch(kRewardGems, 7);
    EXPECT_EQ(statusOf(*game).credits - before.credits, 5'000'000'000);
    EXPECT_EQ(statusOf(*game).gems - before.gems, 7);
}

TEST_F(ApplicationTest, QueuesTheLevelNotices) {
    engine::dispatch(kUnsupportedLevelSelected);
    engine::dispatch(kLevelNotReady);
    engine::dispatch(kOpenDownloadFailurePopup, 3);
    // The notices wait for one another: one popup is up at a time, and closing it brings the next.
    // The buttons also prove the order, since only the third notice is answered with Btn_No.
    for (const char* button : {"Btn_Ok", "Btn_Ok", "Btn_No"}) {
        ASSERT_EQ(popupCount(), 1);
        tapOn(button);
    }
    EXPECT_EQ(popupCount(), 0);
}

TEST_F(ApplicationTest, ReportsTheFirstSessionOnce) {
    // These two were sent during the launch in the fixture's constructor.
    EXPECT_THAT(device.events["GameStartCrossPlatformFirstEver"], ElementsAre("1"));
    EXPECT_THAT(device.events["DebugResolution:HDR"], ElementsAre("1"));
    // The second round repeats the first exactly, so whatever is sent again would show as a second
    // entry. The session length is 42 seconds, written with six decimals.
    for (int session = 0; session < 2; ++session) {
        engine::dispatch(kMainMenuLoaded);
        now += 42;
        leaveAndReturn();
    }
    EXPECT_THAT(device.events["FirstRunLoadTime"], testing::SizeIs(1));
    EXPECT_THAT(device.events["FirstRunSessionLength"], ElementsAre("42.000000"));
    EXPECT_THAT(device.events["DisplayMainMenu"], ElementsAre("1"));
    // The fallback is true, so a false here proves that the flag was really stored.
    EXPECT_FALSE(engine::settings().getBool("GameFirstSessionEver", true));
}

TEST_F(ApplicationTest, ReportsWhatWasDoneInEachLevelSinceTheLastReport) {
    PlayerActionsManager actions;
    actions.setLevelCountSource([] { return 5; });
    for (int spin = 0; spin < 2; ++spin) {
        actions.addToUserSpinCount(3);
        // The amount comes first and the level second. Two bets of 3,000,000,000 add up to
        // 6,000,000,000, which does not fit 32 bits.
        actions.addToBetAmount(3'000'000'000, 3);
        actions.addToTimeSpentInLevel(4, 1);
    }
    actions.logUserActions();
    // One more spin after a report must be reported as 1, not 3, because a report clears what it
    // has sent. Bets and time have no new amounts, so they are not reported a second time.
    actions.addToUserSpinCount(3);
    actions.logUserActions();

    const auto only = [](const char* level, const char* value) { return Value(ValueMap{{level, value}}); };
    EXPECT_THAT(device.events["Spins"], ElementsAre(only("Level3", "2"), only("Level3", "1")));
    // The first-run count comes with the first report only, while "Spins" comes with both.
    EXPECT_THAT(device.events["FirstRunNoOfSpins"], ElementsAre(only("Level3", "2")));
    EXPECT_THAT(device.events["TotalBet"], ElementsAre(only("Level3", "6000000000")));
    EXPECT_THAT(device.events["TimeSpent"], ElementsAre(only("Level1", "8")));
    EXPECT_THAT(device.events["TotalWin"], IsEmpty());
}

} // namespace
} // namespace zx
