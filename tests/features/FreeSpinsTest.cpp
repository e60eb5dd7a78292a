#include "core/common/AppEvents.h"
#include "engine/files/Settings.h"
#include "features/freespins/FreeSpinsHandler.h"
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
    engine::Subscription game = engine::listen(kTriggerFreeSpinPopup, kDefaultPriority, [this] {
        FreeSpinsHandler::showFreeSpinWithData({.freeSpinCount = 5}, [this](bool yes) { triggered.push_back(yes); });
    });
};

TEST_F(FreeSpinsTest, TheFirstAnswerStands) {
    start();
    offer();
    tapOn("greenButton");
    pressBack();
    tapOn("closeButton");
    wait(1);
    EXPECT_EQ(answers, Answers{true});
    EXPECT_EQ(triggered, Answers{true});
}

TEST_F(FreeSpinsTest, KeepsToItsLimits) {
    start();
    for (int session = 0; session < 3; ++session) {
        offerAndRefuse();
        EXPECT_FALSE(FreeSpinsHandler::shouldShowFreeSpinsPopup());
        engine::dispatch(kFreeSpinsForegroundNotifications);
    }
    EXPECT_EQ(answers, Answers(3, false));
    EXPECT_EQ(triggered.size(), 2u);
    advanceClock(86'400);
    EXPECT_TRUE(FreeSpinsHandler::shouldShowFreeSpinsPopup());
}

TEST_F(FreeSpinsTest, AnswersWhenTheGameMakesNothingOfTheTrigger) {
    start();
    game.cancel();
    offer();
    EXPECT_EQ(answers, Answers{false});
}

TEST_F(FreeSpinsTest, WithoutARowThereIsNoGiftAndNoReminder) {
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
    EXPECT_EQ(engine::settings().getInt("FREESPINS_TOTAL_TIME_PLAYED"), 1900);
    EXPECT_EQ(FreeSpinsHandler::getInstance()->getTotalTimePlayedTillNow(), 91'900);
}

} // namespace
