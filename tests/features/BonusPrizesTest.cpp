/*
 * Checks how prizes and chances are worked out from tables of numbers, and what happens when a
 * table is unusable. Card boards and hidden objects then fall back to built-in values and log one
 * error that names the column, while a bad jackpot file gives no model.
 */
#include "core/common/Json.h"
#include "slotengine/bonus/BonusGamePickAnObjectSimulator.h"
#include "slotengine/bonus/ZuruRavoBonusGameSimulator.h"
#include "slotengine/jackpot/JackpotParser.h"
#include "slotengine/jackpot/JackpotUtils.h"
#include "support/EngineTest.h"

namespace zx {
namespace {

using namespace testing;
using BonusPrizesTest = testing_support::EngineTest;

// With the same value on each card, any two cards make a pair, so the order of picks does not
// matter.
std::vector<int> rowOf(int value) {
    return std::vector<int>(ZuruRavoBoard::kCardCount, value);
}

TEST_F(BonusPrizesTest, HigherWinPairsClimbToTheBoardThatPays) {
    // A pair of -1 pays nothing and leads to the next board. The third board pays 5 times the bet:
    // 20,000 * 5 = 100,000.
    EXPECT_THAT(ZuruRavoBonusGameSimulator::simulate(20'000, {rowOf(-1), rowOf(-1), rowOf(5)}), FieldsAre(100'000, 60));
    EXPECT_EQ(ZuruRavoBonusGameSimulator::simulate(1, {rowOf(7)}).win, 7);

    ZuruRavoBoard board({rowOf(7)});
    EXPECT_EQ(board.findWin(4), ZuruRavoBoard::kNoMatch);
    EXPECT_EQ(board.findWin(9), 7);
    EXPECT_THAT(board.getMatchedPair(), Pair(9, 4));
}

TEST_F(BonusPrizesTest, CardTablesThatCouldNotEndGiveWayToTheBuiltInOnes) {
    // These have no board left to climb to, too few cards, no two cards alike, or a value that is
    // neither a prize nor a climb.
    const ZuruRavoTables broken[] = {
        {rowOf(-1)}, {{7, 7}},    {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {rowOf(0)},  {rowOf(-2)}, {rowOf(-1), rowOf(-1), rowOf(-1)},
    };
    for (const ZuruRavoTables& tables : broken) {
        EXPECT_THAT(ZuruRavoBoard(tables).getMinMaxRewardForLevel(), FieldsAre(2, 5));
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("BonusValues")));
    }
}

TEST_F(BonusPrizesTest, ObjectsHideTheBetTimesEachMultiplier) {
    using Prizes = BonusGamePickAnObjectSimulator;
    // Fractions of a coin are dropped: 999 * 2.5 = 2497.5 gives 2497.
    EXPECT_THAT(Prizes::makeRewards(999, {2.5f, 1, 1, 1, 1}), ElementsAre(2497, 999, 999, 999, 999));
    // The last built-in multiplier is 10, and the product no longer fits in 32 bits.
    EXPECT_EQ(Prizes::makeRewards(500'000'000, {}).back(), 5'000'000'000);
    for (const std::vector<float>& unusable : {std::vector<float>{50, 60}, {1, 1, 1, 1, -1}, {1, 1, 1, 1, 1e30f}}) {
        EXPECT_THAT(Prizes::makeRewards(1, unusable), ElementsAre(2, 4, 6, 8, 10));
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("BetMultipliers")));
    }
}

TEST_F(BonusPrizesTest, ABrokenJackpotFileMeansNoJackpot) {
    for (const char* text : {"[]", R"({"jackpot_timeup_minutes": 5, "eligibility_criteria": {}})",
                             R"({"jackpot_timeup_minutes": 0, "eligibility_criteria": {"bet": "max"}})"}) {
        EXPECT_EQ(JackpotParser::loadJackpotModel(writeFile("Jackpot1.json", text), 1), nullptr) << text;
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("Jackpot1.json")));
    }
}

TEST_F(BonusPrizesTest, TheChanceOfAMadeUpJackpotWinGrowsEachMinute) {
    // Each minute halves what is missing from 1: 0.5, then 0.75, then 0.875. The huge minute has
    // to settle at 1.
    for (const auto& [minute, chance] : {std::pair{0, 0.5f}, {1, 0.75f}, {2, 0.875f}, {2'000'000'000, 1.0f}})
        EXPECT_FLOAT_EQ(JackpotUtils::getDistributionValueForMinute(0.5f, minute), chance);
}

} // namespace
} // namespace zx
