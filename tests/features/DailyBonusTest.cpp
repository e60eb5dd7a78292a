/*
 * Plays the daily bonus through its dialogs, with a clock and a device the tests control. Each
 * payment the bonus reports lands in one list, so a double payment or a missing one shows in its
 * length. The tests cover which day is due, the multiplied prize, the reminders left behind, and a
 * table too short for a week.
 */
#include "core/common/CommonModuleUtils.h"
#include "features/dailybonus/ConsecutiveDayBonusHelper.h"
#include "features/dailybonus/ConsecutiveXDayBonusHandler.h"
#include "services/moregames/InstallationDetectionHandler.h"
#include "services/notifications/LocalNotificationHandler.h"
#include "support/PopupModuleTest.h"

namespace {

using namespace zx;
using Bonus = ConsecutiveXDayBonusHandler;
using Payments = std::vector<std::pair<std::int64_t, ConsecutiveDayReward>>;
using enum ConsecutiveDayReward;

class DailyBonusTest : public testing_support::PopupModuleTest {
protected:
    DailyBonusTest() {
        InstallationDetectionHandler::initialize();
        Bonus::initialize();
    }

    void show() {
        Bonus::showConsecutiveDayBonus(popups(), [this](auto amount, auto kind, bool) {
            paid.push_back({amount, kind});
        });
    }
    // Answers in the device's place; the count it gives is what a multiplied prize is multiplied
    // by.
    void reportInstalled(int count) {
        phone().reply("numberOfGameInstalledStatus", engine::ValueMap{{"numberOfGamesInstalled", count}});
    }
    // Presses whatever can be pressed, back included, five times a second. The buttons are looked
    // up anew in each round because they come and go with their dialogs.
    static void mash(double seconds) {
        for (double time = 0; time < seconds; time += 0.2) {
            for (const char* name : {"ButtonCollect", "BtnCollect"}) {
                if (const engine::Node* button = scene().find(name))
                    tap(button);
            }
            pressBack();
            wait(0.2);
        }
    }

    Payments paid;
};

TEST_F(DailyBonusTest, CountsUtcDaysFromTheLastCollection) {
    // Collected at noon.
    const struct {
        int storedDay;
        int hoursLater;
        int due;
    } cases[] = {{3, 11, -1}, {3, 12, 3}, {3, 35, 3},  {3, 36, 0},  {3, 24 * 32, 0},
                 {7, 24, 0},  {9, 24, 0}, {-2, 24, 0}, {3, -1, -1}, {3, -48, -1}};
    for (const auto& [storedDay, hoursLater, due] : cases) {
        ConsecutiveDayBonusHelper::saveLoginTime(storedDay);
        advanceClock(hoursLater * kSecondsPerHour);
        EXPECT_EQ(Bonus::getCurrentDayIndex(), due) << storedDay << ", " << hoursLater << " hours later";
        // Back to noon, since the next case saves its login at the current time.
        advanceClock(-hoursLater * kSecondsPerHour);
    }
}

TEST_F(DailyBonusTest, PaysEachDayOfAWeekOnceWhateverIsPressed) {
    // Seven days and one more: the eighth pays the first day's 250,000 again.
    for (int day = 0; day < 8; ++day) {
        show();
        reportInstalled(2);
        mash(5);
        EXPECT_TRUE(popups()->children().empty());
        advanceClock(kSecondsPerDay);
    }
    EXPECT_EQ(paid, (Payments{{250'000, Coins},
                              {400'000, Coins},
                              {1'200'000, Coins},
                              {20, Gems},
                              {800'000, Coins},
                              {1'000'000, Coins},
                              {5'000'000, Coins},
                              {250'000, Coins}}));
}

TEST_F(DailyBonusTest, MultipliesBeyond32BitsAndShowsNoSecondDialogMeanwhile) {
    // Seven rows are needed for a valid week, though only the first matters here: 3,000,000,000 *
    // 4 = 12,000,000,000.
    startWithRows<Bonus>("M_ConsecutiveXDayBonus", R"([{"Day": 1, "Amount": 3000000000, "Multiplier": true},
        {"Day": 2}, {"Day": 3}, {"Day": 4}, {"Day": 5}, {"Day": 6}, {"Day": 7}])");
    show();
    reportInstalled(4);
    wait(0.6);
    pressBack();
    wait(4);
    EXPECT_EQ(textOf("popBg/WinAmount"), "12,000,000,000");
    EXPECT_FALSE(scene().find("BtnCollectMultiplier")->isVisible());

    // The calendar has gone, and nothing is stored yet.
    reportInstalled(1);
    show();
    mash(1);
    EXPECT_EQ(paid, (Payments{{0, Coins}, {12'000'000'000, Coins}}));
}

TEST_F(DailyBonusTest, RemindsOfTomorrowOnlyOnceCollected) {
    // Must be a reference: the queue is looked at again after the reminders have been added.
    const auto& reminders = LocalNotificationHandler::getQueue();
    EXPECT_TRUE(reminders.empty());
    show();
    mash(2);
    ASSERT_EQ(reminders.size(), 2u);
    EXPECT_TRUE(reminders[0].bodyText.starts_with("Day 2"));
    EXPECT_EQ(reminders[0].delay, kSecondsPerDay);
    EXPECT_EQ(reminders[1].delay, 2 * kSecondsPerDay);
    EXPECT_TRUE(reminders[1].shouldLoop);
}

TEST_F(DailyBonusTest, ShowsAndStoresNothingWhenADayIsMissing) {
    startWithRows<Bonus>("M_ConsecutiveXDayBonus", R"([{"Day": 1, "Amount": 5}])");
    show();
    EXPECT_EQ(paid, (Payments{{0, Coins}}));
    EXPECT_EQ(takeErrors().size(), 1u);
    // Still 0, the first day. Had the failed show been stored as a collection, this would be -1.
    EXPECT_EQ(Bonus::getCurrentDayIndex(), 0);
}

} // namespace
