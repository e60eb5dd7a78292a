/*
 * Follows the free spins gift from the offer to the player's answer. An offer raises a trigger
 * event, the fixture listens in the game's place and shows the gift, and the answer goes both to
 * the game's callback and to the caller's. The two lists of answers tell these apart, so a test
 * can see an offer that was answered without a gift being shown. Limits, played time and a video
 * that fails to report are covered as well.
 */
#include "core/common/AppEvents.h"
#include "core/common/LoadingWait.h"
#include "core/common/ViewManager.h"
#include "engine/files/Settings.h"
#include "features/freespins/FreeSpinsHandler.h"
#include "monetisation/ads/AdsHandler.h"
#include "services/notifications/LocalNotificationHandler.h"
#include "support/PopupModuleTest.h"

namespace {

using namespace zx;
using Answers = std::vector<bool>;

class FreeSpinsTest : public testing_support::PopupModuleTest {
protected:
    void start(std::string_view rows = R"([{"Platform": "all", "MaxSessions": 1, "MaxDaily": 2}])") {
        startWithRows<FreeSpinsHandler>("FreeSpins", rows);
    }
    void offer() {
        FreeSpinsHandler::showFreeSpinsPopup(
            popups(), [this](bool accepted) { answers.push_back(accepted); }, false);
        wait(1);
    }
    void offerAndRefuse() {
        offer();
        pressBack();
        wait(1);
    }

    Answers answers;
    Answers triggered;
    // Declared after the lists, and so destroyed before them, because its callback writes to one
    // of them.
    engine::Subscription game = engine::listen(kTriggerFreeSpinPopup, kDefaultPriority, [this] {
        FreeSpinsHandler::showFreeSpinWithData({.freeSpinCount = 5}, [this](bool yes) { triggered.push_back(yes); });
    });
};

TEST_F(FreeSpinsTest, TheFirstAnswerStands) {
    start();
    offer();
    tapOn("greenButton");
    // The gift is already accepted, so neither the back button nor the close button may add a
    // second answer.
    pressBack();
    tapOn("closeButton");
    wait(1);
    EXPECT_EQ(answers, Answers{true});
    EXPECT_EQ(triggered, Answers{true});
}

// The gift waits for its video behind an overlay, through the video's trip to the background, but not for ever: one
// that does not report in time gives the gift back with a word, and what it reports later starts nothing.
TEST_F(FreeSpinsTest, AVideoThatDoesNotReportInTimeGivesTheGiftBack) {
    struct Game : IAdsEngineDelegate {
        bool isPayingUser() const override { return false; }
        engine::Node* getPopupLayer() const override { return ViewManager::getPopupLayer(); }
    };
    AdsHandler::initializeAds(std::make_shared<Game>());
    step();
    // The device reports videos as ready before the gift is offered, as the gift needs one to be
    // played.
    phone().reply("setAdsCacheStatus", json(R"({"FyberVideo": true, "VungleVideo": true, "AdColonyVideo": true})"));
    start(R"([{"Platform": "all", "MaxSessions": 1, "MaxDaily": 2, "Incentivised": true, "IncentOverride": 0}])");
    offer();
    tapOn("greenButton");
    ASSERT_EQ(phone().sent("showVideoAd").size(), 1U);
    engine::dispatch(kAppComesBackground);
    // One second before the limit the overlay is still up; two seconds later the limit has passed
    // and it must be gone.
    wait(LoadingWait::kDefaultTimeoutSeconds - 1);
    EXPECT_TRUE(scene().find("FreeSpinsNormalPopup/CommonLoadingLayer"));
    wait(2);
    EXPECT_FALSE(scene().find("CommonLoadingLayer"));
    const auto* title = popups()->find<engine::Label>("common_popup_title");
    EXPECT_EQ(title ? title->text() : "", "NO VIDEO");
    // The video's report comes after the gift was given back. It must neither accept the gift nor
    // refuse it.
    phone().reply("videoAdClosedCallback");
    wait(1);
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(triggered.empty());
    // Back closes the notice about the video and leaves the gift open, to be refused with its own
    // close button.
    pressBack();
    wait(1);
    tapOn("closeButton");
    wait(1);
    EXPECT_EQ(answers, Answers{false});
    EXPECT_EQ(triggered, Answers{false});
}

TEST_F(FreeSpinsTest, KeepsToItsLimits) {
    start();
    for (int session = 0; session < 3; ++session) {
        offerAndRefuse();
        EXPECT_FALSE(FreeSpinsHandler::shouldShowFreeSpinsPopup());
        // Starts the next session, which resets the limit of one gift per session but not the
        // limit of two per day.
        engine::dispatch(kFreeSpinsForegroundNotifications);
    }
    // All three offers are answered, but the third is past the daily limit and never reaches the
    // game.
    EXPECT_EQ(answers, Answers(3, false));
    EXPECT_EQ(triggered.size(), 2u);
    advanceClock(86'400);
    EXPECT_TRUE(FreeSpinsHandler::shouldShowFreeSpinsPopup());
}

TEST_F(FreeSpinsTest, AnswersWhenTheGameMakesNothingOfTheTrigger) {
    start();
    // With no listener left for the trigger, the offer has to answer by itself or its caller would
    // wait for ever.
    game.cancel();
    offer();
    EXPECT_EQ(answers, Answers{false});
}

TEST_F(FreeSpinsTest, WithoutARowThereIsNoGiftAndNoReminder) {
    // The one row is for another platform, so even its reminder setting must have no effect.
    start(R"([{"Platform": "ios", "MaxSessions": 1, "MaxDaily": 1, "NotificationsEnabled": true}])");
    offer();
    engine::dispatch(kFreeSpinsBackgroundNotifications);
    EXPECT_EQ(answers, Answers{false});
    EXPECT_TRUE(LocalNotificationHandler::getQueue().empty());
}

TEST_F(FreeSpinsTest, CountsEachSecondOfPlayOnce) {
    engine::settings().setInt("FREESPINS_TOTAL_TIME_PLAYED", 1000);
    start();
    for (const int seconds : {600, 300, 90'000}) {
        advanceClock(seconds);
        engine::dispatch(kFreeSpinsBackgroundNotifications);
    }
    // The first two stretches are stored: 1000 + 600 + 300 = 1900. Counting from the start each
    // time would add 600 and then 900. The stretch of 90,000 is not stored, but the running total
    // includes it: 91,900.
    EXPECT_EQ(engine::settings().getInt("FREESPINS_TOTAL_TIME_PLAYED"), 1900);
    EXPECT_EQ(FreeSpinsHandler::getInstance()->getTotalTimePlayedTillNow(), 91'900);
}

} // namespace
