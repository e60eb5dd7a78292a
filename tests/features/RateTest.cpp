/*
 * Walks through the rating popup as a player would and checks when it may ask again. A new run of
 * the app is played by destroying and recreating the module, so what restart finds must come from
 * stored state. Each answer is recorded with its amount, which shows rewards that are lost or paid
 * twice.
 */
#include "core/common/CommonModuleUtils.h"
#include "features/rate/RateModule.h"
#include "features/rate/RateUtils.h"
#include "support/PopupModuleTest.h"

namespace {

using namespace zx;
using Answers = std::vector<std::pair<RatePopupCloseType, std::int64_t>>;
using enum RatePopupCloseType;

class RateTest : public testing_support::PopupModuleTest {
protected:
    // Whether the new run may ask.
    static bool restart() {
        RateModule::destroyInstance();
        RateModule::initialize();
        // The flag reads the other way round here: a run may ask when it is not set.
        return !RateUtils::getIsRatePopupScheduled();
    }
    void start(std::string_view rows = R"([{"Platform": "all", "DaysWait": 2}])") {
        startWithRows<RateModule>("M_Rate", rows);
    }
    void showAndPress(std::initializer_list<const char*> buttons) {
        RateModule::showRatePopup(popups(), [this](auto type, auto amount) { answers.push_back({type, amount}); });
        for (const char* button : buttons) {
            // Gives each popup time to open before its button is pressed.
            wait(0.6);
            tapOn(button);
        }
    }

    static constexpr const char* kRewardRows = R"([{"Platform": "all", "Blackhat": true, "BlackhatReward": 5e9}])";
    Answers answers;
};

TEST_F(RateTest, WaitsForSessionsAndThenForDaysAfterAClose) {
    // The row for the device's own platform wins over "all"; with 99 sessions to wait for, the
    // second restart below could not ask.
    start(R"([{"Platform": "Android", "Session": 4, "DaysWait": 2}, {"Platform": "all", "Session": 99}])");
    EXPECT_FALSE(restart());
    EXPECT_TRUE(restart());

    advanceClock(kSecondsPerDay);
    showAndPress({"Btn_close"});
    // Asked again on the same day, it opens nothing and still answers, so the caller can go on.
    showAndPress({});
    EXPECT_EQ(answers, (Answers{{Closed, 0}, {Closed, 0}}));
    EXPECT_TRUE(popups()->children().empty());

    // One second short of the two days since the close, then exactly two days.
    advanceClock(2 * kSecondsPerDay - 1);
    EXPECT_FALSE(restart());
    advanceClock(1);
    EXPECT_TRUE(restart());
}

TEST_F(RateTest, AHappyPlayerGoesToTheStoreAndIsLeftAloneUntilTheNextVersion) {
    start();
    showAndPress({"Btn_Yes", "Btn_Ok"});
    EXPECT_EQ(phone().openedUrls, std::vector<std::string>{"https://store.zunovexa.test/slots"});
    wait(1.1);
    EXPECT_EQ(answers, (Answers{{Closed, 0}}));
    EXPECT_TRUE(popups()->children().empty());

    advanceClock(99 * kSecondsPerDay);
    EXPECT_FALSE(restart());
    // Makes the last session look like one of another version, as after an update. Ninety-nine
    // days alone were not enough.
    RateUtils::setLastSessionVersion("0.9");
    EXPECT_TRUE(restart());
}

TEST_F(RateTest, AnUnhappyPlayerWritesToUs) {
    start();
    showAndPress({"Btn_No", "Btn_Ok"});
    wait(1.1);
    EXPECT_EQ(phone().sent("sendFeedbackByMail").size(), 1u);
    EXPECT_TRUE(phone().openedUrls.empty());
    EXPECT_EQ(answers, (Answers{{Closed, 0}}));
}

TEST_F(RateTest, TheRewardComesWholeOnceCollected) {
    start(kRewardRows);
    showAndPress({"rate_Button"});
    wait(3);
    // Rating alone pays nothing yet; the reward waits for the collect button, and the back press
    // after it must not report it again.
    EXPECT_TRUE(answers.empty());
    tapOn("collectButton");
    pressBack();
    wait(2);
    EXPECT_EQ(answers, (Answers{{RatedForReward, 5'000'000'000}}));
}

TEST_F(RateTest, TheRewardOutlivesItsScene) {
    start(kRewardRows);
    showAndPress({"rate_Button"});
    wait(0.5);
    // The scene goes before anything is collected. The reward must still arrive, once and in full.
    showNewScene();
    wait(2);
    EXPECT_EQ(answers, (Answers{{RatedForReward, 5'000'000'000}}));
    EXPECT_TRUE(popups()->children().empty());
}

} // namespace
