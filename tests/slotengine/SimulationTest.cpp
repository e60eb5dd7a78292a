/*
 * Runs the payout simulator on tiny machines whose figures can be worked out by hand, and compares
 * its totals, percentages and report text with them. simulate() writes a definition, loads it and
 * plays it; results() and report() then read that latest run, so they need a simulate() call
 * first. The generic bonus game is simulated directly, without a machine. The last two tests need
 * no fixture and check the tally and the summary statistics behind the reports.
 */
#include "MachineTest.h"

#include "slotengine/bonus/GenericBonusGameParser.h"
#include "slotengine/simulation/GenericBonusGameSimulator.h"
#include "slotengine/simulation/Logger.h"
#include "slotengine/simulation/PayoutSimulation.h"
#include "slotengine/simulation/ReportValidator.h"
#include "slotengine/simulation/SimulatedMachine.h"
#include "slotengine/simulation/SimulatorMultipleRunOutcomeStorage.h"
#include "slotengine/simulation/Statistics.h"
#include "slotengine/spin/RandomNumberGenerator.h"

namespace zx {
namespace {

using namespace testing;

class SimulationTest : public testing_support::EngineTest {
protected:
    SimulationTest() { writeBonusGame(); }

    // Three reels of one row.
    bool simulate(Definition definition, const SimulationOptions& options) {
        // The caller's rows and lines are replaced in the local copy, so a spin shows just three
        // tiles on one line. That keeps chances simple: a tile with half of the weight fills the
        // line once in 8 spins.
        definition.rows = "[1, 1, 1]";
        definition.lines = "[0, 0, 0]";
        machine = SimulatedMachine::load(writeFile("LevelConfig.json", definition.text()));
        // Each call replaces the previous simulation, so a reference obtained from results() must
        // not be kept across calls.
        simulation.emplace(machine.value(), settings, options);
        return simulation->run();
    }

    const SimulatorOutcomeStorage& results() const { return simulation->getResults(); }

    std::string report() const {
        Logger logger("", settings, results(), simulation->getPlayer());
        logger.displayReport(false, false);
        return logger.getReport();
    }

    // Members are destroyed in reverse order, so the simulation goes before the machine and the
    // settings that it was built from.
    const GameSettingsManager settings;
    std::optional<SimulatedMachine> machine;
    std::optional<PayoutSimulation> simulation;
};

// In the base game three A (1/8) pay 2 bets, three S (1/64) give three free spins, and three B (1/64) a bonus worth 6
// on average. The free spins have only A and B, win with chance 8/27 and pay double, and reach the bonus with 1/27.
TEST_F(SimulationTest, AgreesWithAReturnWorkedOutByHand) {
    ASSERT_TRUE(simulate(
        {.tiles = {tile('A', pays(20), "2"), tile('S', "", "1, 'Free': 0"), tile('B')},
         .triggers = {trigger('S', "Free", "Scatter", kThreeOrMore), trigger('B', "Bonus", "Scatter", kThreeOrMore)}},
        {.paidSpins = 100'000, .bet = 1000, .levelUps = false}));

    // In the free spins A has 2 of 3 weight parts, so three A come with 8/27 and pay 2 bets
    // doubled, which is 4. The bonus of 6 is not doubled. One free spin is thus worth 38/27, about
    // 1.41 bets, and the whole return is 0.25 + 0.094 + 0.066, or about 40.97 %.
    const double freeSpin = 8.0 / 27 * 4 + 6.0 / 27;
    const double exact = 2.0 / 8 + 6.0 / 64 + 3 * freeSpin / 64;
    EXPECT_NEAR(results().getRtpInPercents(), 100 * exact, 1.2); // three standard errors
    // Free spins add nothing to the total bet: it is 100,000 paid spins of 1000.
    EXPECT_EQ(results().getTotalBet(), 100'000'000);
    EXPECT_TRUE(ReportValidator(results(), simulation->getPlayer()).validateReport());
}

TEST_F(SimulationTest, TheSameSeedGivesTheSameReport) {
    const auto reportFor = [&](std::uint32_t seed) {
        // The generator is shared by the process and moves on with each draw, so it is seeded
        // again before each run.
        RandomNumberGenerator::seed(seed);
        simulate({.tiles = {tile('%', pays(20)), tile('r', flags("'Ruby': true")),
                            tile('g', ", 'WinGroup': 'Gold', 'Algorithm': 'LeftToRight'")},
                  .groups = "{'Name': 'Gold', 'PayTable': [{'Count': 3, 'Reward': 5}]}"},
                 {.paidSpins = 500, .autoMaxBet = true});
        return report();
    };
    const std::string first = reportFor(1);
    EXPECT_EQ(reportFor(1), first);
    EXPECT_NE(reportFor(2), first);
    // The tile named % must reach the report unchanged, which would fail if names were read as
    // part of a format.
    EXPECT_THAT(first, AllOf(HasSubstr("Reward Multiplier: 1.00 %\n"), HasSubstr("\n%\nx3 : TW"),
                             HasSubstr("No Trigger detected")));
    // A tile's line ends with its jackpot part, here empty; a group's line has none.
    const std::string tiles = first.substr(first.find("Tile win results:"));
    EXPECT_THAT(tiles.substr(0, tiles.find("Group win results:")), HasSubstr(" %) \n"));
    const std::string groups = tiles.substr(tiles.find("Group win results:"));
    EXPECT_THAT(groups.substr(0, groups.find("---")), AllOf(HasSubstr("\nGold\nx3 : TW = "), Not(HasSubstr(" \n"))));
    // The results now belong to the run with seed 2, the last one made. Level-ups were not
    // switched off for it, unlike in the test above.
    EXPECT_GT(results().getLevelUpReward(), 0);
    EXPECT_TRUE(ReportValidator(results(), simulation->getPlayer()).validateReport());
}

TEST_F(SimulationTest, CountsPreciseWinsAndJackpotsThatHaveNoRow) {
    writeFile("Jackpot9.json",
              json("{'min_jackpot_value': 1000, 'max_jackpot_value': 3000, 'jackpot_timeup_minutes': 10, "
                   "'fake_player_win_probability': 1, 'eligibility_criteria': {'bet': 'min', 'min_bet': 100}}"));
    // The only tile wins at reel 0, row 0 on each spin. A reward of 5 is half a bet, so a bet of
    // 100 wins 50 plus the jackpot of 1100.
    const Definition precise{
        .tiles = {
            tile('P', ", 'Algorithm': 'Precise', 'PayTable': [{'Reel': 0, 'Row': 0, 'Reward': 5, 'Jackpot': 1}]")}};
    simulate(precise, {.paidSpins = 2, .bet = 100});
    EXPECT_EQ(results().getCombinedOutputData().totalWin, 2 * (50 + 1100));
    // With the jackpot at its highest value a spin returns 3000 + 50 for a bet of 100, hence 3050
    // %. A bet of 90 is below min_bet, so the second run wins 45 a spin and no jackpot.
    EXPECT_EQ(results().getRtpForJackpotInPercents(results().getCombinedOutputData(), true), 3050);
    simulate(precise, {.paidSpins = 2, .bet = 90});
    EXPECT_EQ(results().getCombinedOutputData().totalWin, 2 * 45);
}

TEST_F(SimulationTest, StopsAtZeroCreditsAndReportsEvenAnEmptyRun) {
    const std::int64_t credits = settings.getGameSettingsData().startCredits;
    // A quarter of the credits can be staked four times, and the division leaves at most 3 credits
    // over, so the run ends long before 1000 spins. The second bet exceeds the credits by one, so
    // not even one spin is played.
    simulate({}, {.paidSpins = 1000, .bet = credits / 4, .toZero = true});
    EXPECT_EQ(results().getSpinsCount(), 4);
    simulate({}, {.paidSpins = 1000, .bet = credits + 1, .toZero = true});
    // The whole run's figures of nothing are 0; each mode's say that it never took a bet.
    const std::string text = report();
    const std::string whole = text.substr(0, text.find("default game mode:"));
    EXPECT_THAT(whole, AllOf(HasSubstr("Return to Player: 0.00 %\n"), HasSubstr("Jackpot value high RTP: 0.00 %\n"),
                             HasSubstr("Jackpot value low RTP: 0.00 %\n"), Not(HasSubstr("inf"))));
    EXPECT_THAT(text.substr(whole.size()), AllOf(HasSubstr("Jackpot value high RTP: inf %\n"),
                                                 HasSubstr("Return to Player: inf %\n"), Not(HasSubstr("nan"))));
}

TEST_F(SimulationTest, GivesUpOnFreeSpinsThatNeverEnd) {
    // The trigger tile lands on free spins too, so they keep renewing themselves. The run must
    // return false and log exactly one error instead of looping for good.
    EXPECT_FALSE(simulate({.triggers = {trigger('.', "Free", "Scatter", kThreeOrMore)}}, {.paidSpins = 1, .bet = 1}));
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("\"Free\" has not ended")));
}

TEST_F(SimulationTest, PlaysAGenericBonusGameThroughItsRounds) {
    const Json game = Json::parse(
        json(
            "{'Rounds': ["
            "{'PlayerPicks': 1, 'Boxes': [{'BetMultiplier': 2.5, 'GameMode': 'Free', 'LevelUp': 2, 'NextRoundPicks': 2, 'NextRoundOutcomeMultiplier': 2}]}, "
            "{'PlayerPicks': 1, 'Boxes': [{'Gems': 999}]}, "
            "{'Boxes': [{'FreeSpinCountProperty': 1, 'LevelUp': 3}, {'FreeSpinCountProperty': 1, 'LevelUp': 3}, {'FreeSpinCountProperty': 1, 'LevelUp': 3}]}, "
            "{'PlayerMatches': 2, 'Boxes': [{'Gems': 7}, {'Gems': 1}, {'Gems': 7}]}]}"),
        "game");
    // The first box skips the second round, so its 999 gems never appear and three of four rounds
    // are played. The first box's 2.5 bets give 2500 credits, doubled to 5000. Two picks in the
    // third round give 2 free spins, doubled to 4. The 7 gems come from the matching pair in the
    // last round, counted once and not doubled.
    const auto output = simulateGenericBonusGame(1000, GenericBonusGameParser::parseGenericBonusGameData(game));
    EXPECT_EQ(output.getRoundsPlayed(), 3);
    EXPECT_EQ(output.getBonusGameReward().credits, 5000);
    EXPECT_EQ(output.getBonusGameReward().gems, 7);
    EXPECT_EQ(output.getTransitionReward().freeSpinCount, 4);
    EXPECT_EQ(output.getTransitionReward().gameModeName, "");
}

// A tally must give the very figures of the sorted list that it stands for, down to the last bit of a deviation.
TEST(SimulationFiguresTest, ATallyReadsAsTheSortedListOfItsValues) {
    // The sizes cover a single value and both even and odd counts, for which a median is found
    // differently.
    for (const int count : {1, 2, 7, 1000, 1001}) {
        std::vector<std::int64_t> list;
        Tally<std::int64_t> tally;
        for (int i = 0; i < count; ++i) {
            // There are 13 possible remainders, each with or without the extra million, so at most
            // 26 distinct values occur however long the list is. For i = 97 the remainder is 12,
            // which gives 1,030,000.
            const std::int64_t value = (i * 7919) % 13 * 2500 + (i % 97 == 0 ? 1'000'000 : 0);
            list.push_back(value);
            tally.add(value);
        }
        std::ranges::sort(list);
        tally.sort();
        const double mean = 1234.5;
        EXPECT_EQ(tally.size(), count);
        EXPECT_LE(tally.entries().size(), 26U);
        EXPECT_EQ(statistics::medianOfSorted<std::int64_t>(tally), statistics::medianOfSorted<std::int64_t>(list));
        // The mean is just a number given to both sides, not the real mean of the values. Exact
        // equality is demanded although adding a square many times can round differently from
        // multiplying it by its count.
        EXPECT_EQ(statistics::standardDeviation(tally, mean), statistics::standardDeviation(list, mean)) << count;
        for (const int at : {0, count / 2, count - 1})
            EXPECT_EQ(tally[at], list[at]) << count << " at " << at;
    }
}

TEST(SimulationFiguresTest, SummariseValuesAndAreZeroForNone) {
    SimulatorMultipleRunOutcomeStorage runs;
    EXPECT_EQ(runs.getMultipleSimulationsOutcome().spins.mean, 0);
    for (const int spins : {100, 400, 201, 300})
        runs.addSimulationOutcome(spins, 0, 0, 0, 0);
    // The fields are sum, maximum, minimum, mean, median and deviation. The median of four is the
    // middle of 201 and 300, and the deviation divides by 4, the number of runs, not by 3.
    EXPECT_THAT(runs.getMultipleSimulationsOutcome().spins,
                FieldsAre(1001, 400, 100, 250.25, 250.5, DoubleNear(111.69, 0.01)));

    Tally<double> values;
    for (int value = 99; value >= 0; --value)
        values.add(value);
    values.sort();
    // The percentile counts from the top: the best 10 % of 0 to 99 begin at 90. A k beyond 100 is
    // held to the smallest value.
    for (const auto& [k, value] : {std::pair{10, 90}, {0, 99}, {150, 0}})
        EXPECT_EQ(Logger::getInverseKthPercentile(values, k), value);
    EXPECT_EQ(Logger::getInverseKthPercentile({}, 10), 0);
}

} // namespace
} // namespace zx
