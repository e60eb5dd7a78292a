/*
 * Plays the phone's side of login, invitation, sharing and store links, and checks what the player
 * sees, is paid and is told. A test starts a flow on the scene, presses its buttons through
 * press(), then hands in the phone's answer as JSON. The counter behind countFinished shows that
 * each flow ends exactly once, and isClear() that it leaves nothing on the scene. Since press()
 * itself lets game time pass, it uses up part of any wait that the button starts.
 */
#include "core/common/AppEvents.h"
#include "core/common/LoadingWait.h"
#include "core/social/FacebookHandler.h"
#include "core/social/VersionUpdateModule.h"
#include "core/social/XPlatformShareHandler.h"
#include "engine/ui/Label.h"
#include "support/ModuleTest.h"

#include <numeric>
#include <optional>

namespace zx {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Social : public testing_support::ModuleTest {
protected:
    // A button's name, or "back". Twice, since the second press must do nothing.
    void press(std::string_view button) {
        // Lets the screen finish appearing, as its buttons may not answer before.
        wait(1);
        // Holds a reference because the first tap may remove the button, and the second still
        // needs the node.
        const engine::Ref<engine::Node> node = scene().find(button);
        ASSERT_TRUE(button == "back" || (node && node->isShown())) << button;
        for (int twice = 0; twice < 2; ++twice)
            button == "back" ? pressBack() : tap(node);
        // Time for the screen to close. It also counts towards a wait that the press began, which
        // the late login test has to subtract.
        wait(1.5);
    }
    static bool isShowing(std::string_view popup) { return scene().child(popup) != nullptr; }
    static bool isClear() { return scene().children().empty(); }

    // Shared by all flows of a test, so the expected values are running totals.
    int finished = 0;
    const std::function<void()> countFinished = [this] { ++finished; };
};

class Facebook : public Social, public IFacebookListener {
protected:
    Facebook() {
        FacebookHandler::initialize();
        FacebookHandler::addListener(this);
    }

    void acceptLogin() { phone().reply("onLoginResult", json(R"({"accessToken": "t", "userID": "7"})")); }
    void refuseLogin() { phone().reply("onLoginResult", json(R"({"error": "no", "code": 3})")); }

    void onFacebookLogin(const sFBLoginData* data, const sFBErrorData* error) override {
        // One of the two pointers is set: a user means success, and otherwise the error must be
        // there to be read.
        heard.push_back(data ? data->userId : error->message);
    }
    void onFacebookLogout() override { heard.emplace_back("logout"); }
    void onFacebookAppInvite(const sFBAppInviteResult* result, const sFBErrorData* error) override {
        heard.push_back(result ? fmt::format("{} {}", result->didComplete, result->completionGesture) : error->message);
    }

    std::vector<std::string> heard;
    std::vector<std::int64_t> paid;
    engine::Subscription paying =
        engine::listen(kRewardCredits, 1, [this](std::int64_t coins) { paid.push_back(coins); });
};

TEST_F(Facebook, TheFirstLoginPaysOnceAndLaterOnesNever) {
    // Read from the backend's own row, so the test holds whatever the reward is.
    const int reward = backend().rows("FBLogin").at(0)["CoinsReward"].asInt();
    FacebookHandler::showFacebookLoginUI(&scene(), true, countFinished);
    EXPECT_TRUE(isShowing("FBLoginUIIncentivised"));
    press("connect_button");
    // press() taps twice, yet only one request may reach the phone.
    EXPECT_EQ(phone().sent("login").size(), 1u);
    acceptLogin();
    press("collect_button");
    EXPECT_EQ(finished, 1);

    // Once logged in, the flow shows the success screen without a reward, and each of its three
    // exits ends the flow. With the first login that makes four endings and one payment.
    for (const char* button : {"go_back_button", "close_button", "back"}) {
        FacebookHandler::showFacebookLoginUI(&scene(), false, countFinished);
        EXPECT_TRUE(isShowing("FBLoginSuccessUINonIncentivised"));
        press(button);
    }
    EXPECT_THAT(paid, ElementsAre(reward));
    EXPECT_EQ(finished, 4);
    EXPECT_TRUE(isClear());
}

TEST_F(Facebook, EveryOtherWayOutEndsTheFlowOnce) {
    for (const char* button : {"close_button", "back"}) {
        FacebookHandler::showFacebookLoginUI(&scene(), true, countFinished);
        press(button);
    }
    EXPECT_THAT(phone().sent("login"), IsEmpty());

    // A flow may start from the end of another, and a stray reply restarts none.
    FacebookHandler::showFacebookLoginUI(
        &scene(), false, [this] { FacebookHandler::showFacebookLoginUI(&scene(), false, countFinished); });
    // The first refusal ends the outer flow, whose callback starts the inner one; the second ends
    // that, which brings the count from 2 to 3. The login and logout after it find no flow to end,
    // but the listeners still hear them.
    refuseLogin();
    refuseLogin();
    acceptLogin();
    phone().reply("onLogoutResult");
    EXPECT_EQ(finished, 3);

    // A login that succeeds once its screen has gone still pays what was offered.
    auto* layer = scene().add<engine::Node>();
    FacebookHandler::showFacebookLoginUI(layer, false, countFinished);
    layer->removeFromParent();
    step();
    acceptLogin();
    EXPECT_EQ(finished, 4);
    EXPECT_THAT(heard, ElementsAre("no", "no", "7", "logout", "7"));
    // Two logins succeeded in this test, and the coins are paid just once.
    EXPECT_THAT(paid, ElementsAre(backend().rows("FBLogin").at(0)["CoinsReward"].asInt()));
    EXPECT_TRUE(isClear());
}

// The overlay goes with the answer; without one, after its time, with a word to the player. A late answer still counts.
TEST_F(Facebook, ALoginEndsItsWaitAtTheAnswerOrAfterItsTime) {
    FacebookHandler::showFacebookLoginUI(&scene(), true, countFinished);
    press("connect_button");
    EXPECT_TRUE(isShowing("CommonLoadingLayer"));
    refuseLogin();
    step();
    EXPECT_FALSE(isShowing("CommonLoadingLayer"));
    EXPECT_EQ(finished, 1);

    FacebookHandler::showFacebookLoginUI(&scene(), true, countFinished);
    press("connect_button");
    // The press has already spent 1.5 seconds of this time, so the wait is certainly over.
    wait(LoadingWait::kDefaultTimeoutSeconds);
    EXPECT_FALSE(isShowing("CommonLoadingLayer"));
    EXPECT_EQ(scene().require<engine::Label>("common_popup_title")->text(), "NOT CONNECTED");
    // The flow ends when the time is up, before the player closes the message. The late login is
    // still accepted but does not end it again.
    EXPECT_EQ(finished, 2);
    acceptLogin();
    press("Btn_Ok");
    EXPECT_TRUE(FacebookHandler::isLoggedIn());
    EXPECT_THAT(heard, ElementsAre("no", "7"));
    EXPECT_EQ(finished, 2);
    EXPECT_TRUE(isClear());
}

// How and when the phone's login answers the player's choice to connect.
struct LateLogin {
    const char* name;
    // Of game time after the choice; a trip to the background first, if asked.
    double seconds;
    bool background;
    enum Answer { Connected, Failed, Silent } answer;
    // The game ends before the answer reaches it, and starts again logged in or not.
    bool restarts;
    std::int64_t paidInThisRun;
    std::int64_t paidAfterRestart;
};

// Found by GoogleTest through the type's namespace, so a failing case prints its name instead of
// its raw bytes.
void PrintTo(const LateLogin& test, std::ostream* out) {
    *out << test.name;
}

class FacebookLateLogin : public Facebook, public testing::WithParamInterface<LateLogin> {};

// The screen ends within its time, saying so when the login did not answer; the promised coins are paid once if the
// player ends up logged in, whenever that is, and never otherwise.
TEST_P(FacebookLateLogin, PaysWhatTheOfferShowedOnceHoweverLateTheAnswer) {
    const LateLogin& test = GetParam();
    const bool givesUp = test.seconds >= LoadingWait::kDefaultTimeoutSeconds;
    FacebookHandler::showFacebookLoginUI(&scene(), true, countFinished);
    press("connect_button");
    if (test.background) {
        engine::dispatch(kAppComesBackground);
        engine::dispatch(kAppComesForeground);
    }
    wait(test.seconds);
    // The 1.5 seconds are those that press() waits after the tap, so the overlay goes that much
    // earlier, counted from here.
    EXPECT_EQ(isShowing("CommonLoadingLayer"), test.seconds < LoadingWait::kDefaultTimeoutSeconds - 1.5);
    // Nothing is sent if the phone stays silent, nor if the game ends first: in that case the
    // answer shows only in the login status after the restart.
    if (!test.restarts && test.answer != LateLogin::Silent)
        test.answer == LateLogin::Connected ? acceptLogin() : refuseLogin();
    step();
    EXPECT_FALSE(isShowing("CommonLoadingLayer"));
    // Giving up leaves a message to close and a login in time leaves the reward to collect. A
    // failure in time leaves no screen, so nothing is pressed.
    if (givesUp) {
        EXPECT_EQ(scene().require<engine::Label>("common_popup_title")->text(), "NOT CONNECTED");
        press("Btn_Ok");
    } else if (test.answer == LateLogin::Connected) {
        press("collect_button");
    }
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(isClear());
    // The sum covers cases without any payment, which give 0. The 64-bit start value keeps the
    // addition in 64 bits.
    EXPECT_EQ(std::accumulate(paid.begin(), paid.end(), std::int64_t{0}), test.paidInThisRun);

    // Creating the handler anew stands for a restart. Every case goes through it, so those already
    // paid also prove that no reward is still owed.
    FacebookHandler::destroyInstance();
    FacebookHandler::initialize();
    phone().reply("onLoginStatusResult", json(test.answer == LateLogin::Connected ? R"({"accessToken": "t"})" : "{}"));
    EXPECT_EQ(FacebookHandler::takeLoginReward(), test.paidAfterRestart);
    // Taking the reward clears it, so a second call finds nothing.
    EXPECT_EQ(FacebookHandler::takeLoginReward(), 0);
}

// Must match the reward that the backend offers, as the sums paid are compared with it.
constexpr std::int64_t kPromised = 500'000;
// In "AfterARestart" the wait runs out, no answer comes in this run and 0 is paid; the status
// after the restart then says logged in, and the promised coins are handed out. The last argument
// names each test after its case, so the names must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    , FacebookLateLogin,
    testing::Values(LateLogin{"AtOnce", 0, false, LateLogin::Connected, false, kPromised, 0},
                    LateLogin{"BeforeItsTime", 30, false, LateLogin::Connected, false, kPromised, 0},
                    LateLogin{"AfterItsTime", 60, false, LateLogin::Connected, false, kPromised, 0},
                    LateLogin{"AfterABackground", 30, true, LateLogin::Connected, false, kPromised, 0},
                    LateLogin{"AfterABackgroundAndItsTime", 60, true, LateLogin::Connected, false, kPromised, 0},
                    LateLogin{"AfterARestart", 60, false, LateLogin::Connected, true, 0, kPromised},
                    LateLogin{"FailedAtOnce", 0, false, LateLogin::Failed, false, 0, 0},
                    LateLogin{"FailedAfterItsTime", 60, false, LateLogin::Failed, false, 0, 0},
                    LateLogin{"Never", 600, false, LateLogin::Silent, false, 0, 0}),
    [](const testing::TestParamInfo<LateLogin>& info) { return std::string(info.param.name); });

TEST_F(Facebook, InviteRepliesOfEveryShapeReachTheListeners) {
    for (const char* reply : {R"({"didComplete": 1})", R"({"error": "no"})", "null"})
        phone().reply("onAppInviteResult", json(reply));
    // A number counts as true and a missing gesture is empty, hence the space at the end of the
    // first entry. A null reply is told as a cancelled invitation, not as an error.
    EXPECT_THAT(heard, ElementsAre("true ", "no", "false cancel"));
}

class Share : public Social {
protected:
    void start(bool rewarded) {
        // A share is worth 500 and may be repeated after 1 day. The step below lets this row
        // arrive before a test offers anything.
        setRows("M_XPlatformShare", R"([{"Platform": "all", "DaysWait": 1, "Value": 500, "ShareURL": "https://x"}])");
        backend().setField("M_XPlatformShare", "Rewarded", rewarded);
        XPlatformShareHandler::initialize();
        step();
    }
    void offer() {
        XPlatformShareHandler::showSharePopup(&scene(),
                                              [this](int amount, const std::string&) { results.push_back(amount); });
    }
    void answer(bool done) { phone().reply("sharingCompleteCallback", engine::ValueMap{{"isShareDone", done}}); }

    std::vector<int> results;
};

TEST_F(Share, PaysOnceAndThenWaitsADay) {
    start(true);
    offer();
    // No share was chosen yet, so this answer is a stray one: it pays nothing and leaves the popup
    // open for the back key.
    answer(true);
    press("back");
    for (const bool done : {false, true}) {
        offer();
        press("m_yesButton");
        answer(done);
        // A second answer to the same share. After a refusal it must not turn into a payment, and
        // after a success it must not pay again.
        answer(true);
    }
    EXPECT_THAT(results, ElementsAre(0, 0, 500));
    EXPECT_THAT(phone().sent("showShareScreen"), testing::Each(json(R"({"ShareURL": "https://x"})")));

    // One second short of a day: the offer ends at once with a fourth result and shows nothing. It
    // does not begin the wait anew either, since a single second more makes sharing possible
    // again.
    advanceClock(86'399);
    offer();
    EXPECT_EQ(results.size(), 4u);
    EXPECT_TRUE(isClear());
    advanceClock(1);
    EXPECT_TRUE(XPlatformShareHandler::isShareEnabled());
}

// The share screen's wait ends at its answer, or else by itself after its time, saying so; a trip to the background
// ends nothing. Only a share that answers in time pays, once; one that answers later is dropped.
TEST_F(Share, EndsItsWaitAtTheAnswerOrAfterItsTimeAndPaysOnlyInTime) {
    struct Case {
        const char* name;
        // Of game time after the choice; a trip to the background first, if asked.
        double seconds;
        bool background;
        // None for a screen that never answers.
        std::optional<bool> shared;
        int paid;
    };
    start(true);
    for (const Case& test : {
             Case{"at once", 0, false, true, 500},
             Case{"in time, after a background", 30, true, true, 500},
             Case{"refused", 0, false, false, 0},
             Case{"too late", 60, false, true, 0},
             Case{"never, after a background", 600, true, std::nullopt, 0},
         }) {
        results.clear();
        // The cases share one module, so a full day has to pass or a payment in one case would
        // block the offer in the next.
        advanceClock(86'400);
        offer();
        press("m_yesButton");
        if (test.background) {
            engine::dispatch(kAppComesBackground);
            engine::dispatch(kAppComesForeground);
        }
        wait(test.seconds);
        const bool givesUp = test.seconds >= LoadingWait::kDefaultTimeoutSeconds;
        EXPECT_EQ(isShowing("CommonLoadingLayer"), !givesUp) << test.name;
        // Asks whether there is an answer at all, not whether it is a yes.
        if (test.shared)
            answer(*test.shared);
        step();
        EXPECT_FALSE(isShowing("CommonLoadingLayer")) << test.name;
        // When the time runs out, 0 is reported. The late answer adds no second entry, so the list
        // holds one value in every case.
        EXPECT_THAT(results, ElementsAre(test.paid)) << test.name;
        // Without a message there is no label, and the empty text stands for that.
        const auto* title = scene().find<engine::Label>("common_popup_title");
        EXPECT_EQ(title ? title->text() : "", givesUp ? "NOT SHARED" : "") << test.name;
        if (givesUp)
            press("back");
        EXPECT_TRUE(isClear()) << test.name;
    }
}

TEST_F(Share, WithoutARewardItEndsWithTheThanks) {
    start(false);
    offer();
    press("Btn_Yes");
    answer(true);
    // The answer only brings up the thanks; the flow reports its result when the player closes
    // them.
    EXPECT_THAT(results, IsEmpty());
    press("back");
    EXPECT_THAT(results, ElementsAre(0));
    // The wait before the next share applies even though nothing was paid.
    EXPECT_FALSE(XPlatformShareHandler::isShareEnabled());
}

using Update = Social;

TEST_F(Update, OnlyAFreshNewerVersionRaisesTheAlert) {
    setRows("UpdateVersion", R"([{"Platform": "android", "Version": "99", "StoreUrl": "https://elsewhere"}])");
    VersionUpdateModule first;
    first.initialize(true);
    step();
    for (const char* button : {"Btn_No", "back", "Btn_Yes"}) {
        // Checked before each press, so refusing and going back are both shown to open nothing.
        EXPECT_THAT(phone().openedUrls, IsEmpty());
        first.showUpdateAlert(&scene(), countFinished);
        press(button);
    }
    // One address for the two taps, and not the StoreUrl of the row.
    EXPECT_THAT(phone().openedUrls, ElementsAre(testing::HasSubstr("zunovexa")));

    engine::http().setOffline(true);
    VersionUpdateModule restarted;
    restarted.initialize(true);
    step();
    restarted.showUpdateAlert(&scene(), countFinished);
    // Offline, the newer version is still known from the earlier fetch, but without a fresh reply
    // no alert is raised. The callback runs all the same, as the fourth after three alerts.
    EXPECT_TRUE(restarted.isUpdateAvailable());
    EXPECT_TRUE(isClear());
    EXPECT_EQ(finished, 4);
}

TEST_F(Update, AForcedAlertLeadsOnlyToTheStore) {
    setRows("UpdateVersion", R"([{"Platform": "all", "Version": "99", "Force": true}])");
    // The row asks for force both times, but it takes effect only if initialize() allows it.
    // Without that, going back just closes the alert; with it, the back key opens the store, once
    // for two presses.
    for (const auto& [mayForce, opened] : {std::pair(false, 0u), {true, 1u}}) {
        VersionUpdateModule module;
        module.initialize(mayForce);
        step();
        module.showUpdateAlert(&scene(), countFinished);
        press("back");
        EXPECT_EQ(phone().openedUrls.size(), opened);
    }
}

} // namespace
} // namespace zx
