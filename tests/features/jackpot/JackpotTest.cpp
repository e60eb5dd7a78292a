/*
 * Runs one jackpot through growth, wins, time in the background, reloads and loss of the network.
 * start() writes its configuration, loads it and begins a new period, and a listener collects each
 * announced win in m_wins. The value follows from the clock while rolls and wins come from
 * scheduled work, so tests move the two separately or, with play(), in step.
 */
#include "core/common/AppEvents.h"
#include "engine/files/Settings.h"
#include "engine/net/HttpClient.h"
#include "engine/ui/Label.h"
#include "features/jackpot/JackpotCounters.h"
#include "features/jackpot/JackpotSystemHandler.h"
#include "features/jackpot/JackpotWinAnimation.h"
#include "features/jackpot/JackpotWonByPlayer.h"
#include "support/GameTest.h"

#include <fmt/core.h>

namespace zx {
namespace {

using testing::AnyOf;
using System = JackpotSystemHandler;

// Ends in the level number, so it has to change together with kLevel.
constexpr const char* kStartKey = "JACKPOT_START_TIME_KEY_PREFIX_7";

class Jackpot : public testing_support::GameTest {
protected:
    static constexpr int kLevel = 7;

    // A chance of -1 keeps the rolls from winning, and 1 makes each of them win. The maximum is
    // twice the minimum, so the value grows by exactly the minimum over a period.
    void start(int minutes, double fakeWinChance = -1, std::int64_t minimum = 1'000'000) {
        const std::string file =
            writeFile("Jackpot.json",
                      fmt::format(R"({{"min_jackpot_value": {}, "max_jackpot_value": {}, "jackpot_timeup_minutes": {},
                "fake_player_win_probability": {}, "eligibility_criteria": {{"bet": "min", "min_bet": 500}}}})",
                                  minimum, 2 * minimum, minutes, fakeWinChance));
        System::initialize({{kLevel, file}});
        System::restartJackpot(kLevel);
    }

    // Goes second by second, so that scheduled work finds the clock where it would be in real
    // play. One large jump would let it see just the final time.
    void play(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            advanceClock(1);
            wait(1);
        }
    }

    std::vector<JackpotWinNotificationData> m_wins;
    // Declared after m_wins and therefore destroyed before it, so the listener cannot write to a
    // vector that is gone.
    engine::Subscription m_onWin =
        engine::listen(kJackpotWinNotification, 1, [this](const auto& win) { m_wins.push_back(win); });
};

TEST_F(Jackpot, GrowsInSinglePrecisionBetweenItsBounds) {
    // Half of 3600 seconds gives 1,500,000, and times outside the period are held to the bounds.
    // In the last case the exact value is 20,005,555.56, but a float of that size moves in steps
    // of 2, so it becomes 20,005,556.
    const std::tuple<std::int64_t, int, std::int64_t> cases[] = {{1'000'000, 1800, 1'500'000},
                                                                 {1'000'000, 3599, 1'999'722},
                                                                 {1'000'000, 7200, 2'000'000},
                                                                 {1'000'000, -100, 1'000'000},
                                                                 {20'000'000, 1, 20'005'556}};
    for (const auto& [minimum, seconds, value] : cases) {
        start(60, -1, minimum);
        advanceClock(seconds);
        EXPECT_EQ(System::getCurrentJackpotValue(kLevel), value) << seconds;
    }
}

TEST_F(Jackpot, CatchesUpSilentlyOnTheTimeAway) {
    constexpr int kRestarted = -1;
    struct Case {
        double chance;
        int secondsAway;
        int secondsSpent;
    };
    // Less than a minute away just passes: 600 + 59 = 659. Five minutes away count double: 600 +
    // 300 + 300 = 1200. By the same rule 1500 seconds reach 3600 and restart the jackpot. So do a
    // certain win, a very long absence and a clock that was set back.
    for (const Case& c : {Case{-1, 59, 659},
                          {-1, 300, 1200},
                          {1, 300, kRestarted},
                          {-1, 1500, kRestarted},
                          {-1, 1'000'000'000, kRestarted},
                          {-1, -120, kRestarted}}) {
        start(60, c.chance);
        advanceClock(600);
        System::onEnterBackground();
        advanceClock(c.secondsAway);
        System::onEnterForeground();
        const std::int64_t spent = 3600 - System::getJackpotRemainingTime(kLevel);
        if (c.secondsSpent == kRestarted)
            EXPECT_THAT(spent, AnyOf(0, 36)) << c.secondsAway;
        else
            EXPECT_EQ(spent, c.secondsSpent) << c.secondsAway;
    }
    EXPECT_TRUE(m_wins.empty());
}

TEST_F(Jackpot, AMadeUpPlayerWinsInTheLastMinuteAtTheLatest) {
    start(3);
    play(119);
    // The period is 180 seconds, so its last minute begins at 120. At 119 nothing may have been
    // won yet.
    EXPECT_TRUE(m_wins.empty());
    play(2);
    ASSERT_EQ(m_wins.size(), 1u);
    // After 120 of 180 seconds the value is 1,000,000 + 666,666. One second is worth about 5,556,
    // so the tolerance allows for one second either way.
    EXPECT_NEAR(m_wins[0].amount, 1'666'666, 6000);
    EXPECT_EQ(m_wins[0].levelId, kLevel);
    EXPECT_THAT(m_wins[0].playerName, testing::MatchesRegex("Player[0-9]{6,7}"));
    // Below 1,020,000 means less than 2 percent of the period, or 3.6 seconds, so a new one has
    // begun.
    EXPECT_LT(System::getCurrentJackpotValue(kLevel), 1'020'000);
}

TEST_F(Jackpot, ARollAfterThePeriodHasRunOutWinsAtOnce) {
    start(60, 1);
    // The clock leaps past the end without any scheduled work running. The roll that comes a
    // minute later finds the value at its maximum, and must win once only.
    advanceClock(7200);
    wait(60.1);
    ASSERT_EQ(m_wins.size(), 1u);
    EXPECT_EQ(m_wins[0].amount, 2'000'000);
}

TEST_F(Jackpot, AReloadCancelsWhatTheOldJackpotHadScheduled) {
    start(1);
    System::reinnitializeJackpots({});
    // Longer than the one-minute period, so a win left over from the old jackpot would show.
    wait(70);
    EXPECT_TRUE(m_wins.empty());
}

TEST_F(Jackpot, ABrokenFileOrTimeCostsOnlyThatJackpot) {
    start(60);
    // The start is stored as text with six decimals. Overwriting it with a word makes the reload
    // begin a new period.
    EXPECT_EQ(engine::settings().getString(kStartKey), fmt::format("{}.000000", kStartTime));
    engine::settings().setString(kStartKey, "soon");
    System::reinnitializeJackpots({{1, writeFile("List.json", "[]")}, {kLevel, dataFolder() + "Jackpot.json"}});
    EXPECT_FALSE(takeErrors().empty());
    EXPECT_FALSE(System::isJackpotConfigured(1));
    EXPECT_THAT(System::getJackpotRemainingTime(kLevel), AnyOf(3600, 3564));
}

TEST_F(Jackpot, WithoutANetworkItIsNeitherShownNorWon) {
    start(60);
    const auto* score = scene().add<JackpotIcon>(kLevel, true)->find<engine::Label>("txtScore");
    // The minimum bet of 500 is itself enough, and 499 is not.
    EXPECT_TRUE(System::getInstance()->isJackpotEligible(kLevel, 500, false));
    EXPECT_FALSE(System::getInstance()->isJackpotEligible(kLevel, 499, true));

    engine::http().setOffline(true);
    play(21);
    EXPECT_EQ(score->text(), "NO INTERNET");
    EXPECT_FALSE(System::getInstance()->isJackpotEligible(kLevel, 500, true));

    engine::http().setOffline(false);
    play(24);
    // 45 seconds have passed, offline ones included: 1,000,000 * 45 / 3600 = 12,500. Comparing
    // just the start lets the label lag by a second.
    EXPECT_THAT(score->text(), testing::StartsWith("1,012,"));
}

TEST_F(Jackpot, TheCelebrationEndsOnceHoweverItEnds) {
    start(60);
    // Taken before the first celebration, to show at the end that both have released their nodes.
    const int nodes = engine::Node::liveCount();
    int finished = 0;
    const auto* amount =
        scene().add<JackpotWinAnimation>(7'654'321, [&] { ++finished; })->find<engine::Label>("bitmap_font_label");
    wait(16.1);
    EXPECT_EQ(amount->text(), "7,654,321");
    EXPECT_EQ(finished, 0);
    wait(6);
    EXPECT_EQ(finished, 1);

    scene().add<JackpotWinAnimation>(1, [&] { ++finished; });
    wait(4);
    // Both fingers go down before either is lifted, so two touches end in the same celebration. It
    // may still report its end just once.
    for (const engine::TouchPhase phase : {engine::TouchPhase::Began, engine::TouchPhase::Ended})
        for (const int finger : {0, 1})
            engine::dispatchTouch(phase, {500, 500}, finger);
    step(2);
    EXPECT_EQ(finished, 2);
    EXPECT_FALSE(isPlaying("JackPot_Win_Music") || isPlaying("JackPot_CoinsFall_Sound"));
    EXPECT_EQ(engine::Node::liveCount(), nodes);
}

} // namespace
} // namespace zx
