/*
 * Checks wins, expanding wilds, multipliers, triggers and tension on grids drawn as text. SetUp
 * opens one level with tiles for the different rules, and the detector gets its lines after that,
 * because they come from the open level. A test draws a grid with gridOf, runs a detector on it
 * and compares the findings, and each run replaces those of the last.
 */
#include "MachineTest.h"

namespace zx {
namespace {

using namespace testing;

class RulesTest : public MachineTest {
protected:
    void SetUp() override {
        // A, R, B, N and S pay 10 to 14 for three, so a reward tells which tile and algorithm won.
        // The groups here spell PayTable where LevelParserTest writes Paytable; both are read.
        open({
            .tiles =
                {tile('.'), tile('A', pays(10)), tile('R', pays(11, "RightToLeft")),
                 tile('B', pays(12, "AllDirections")), tile('N', pays(13, "NonConsecutiveWinLine")),
                 tile('S', pays(14, "Scatter") + flags("'NotSubstituteWild': true")),
                 tile('H', pays(15) + flags("'NotSubstituteWild': true")), tile('W', pays(500) + flags("'Wild': true")),
                 tile('r', pays(99) + flags("'Ruby': true")),
                 tile(
                     'P',
                     ", 'Algorithm': 'Precise', 'PayTable': [{'Reel': 4, 'Row': 0, 'Reward': 7}, {'Reel': 0, 'Row': 0, 'Reward': 8}]"),
                 tile('1', pays(40) + ", 'WinGroup': 'Bars'"),
                 tile('2', ", 'Algorithm': 'LeftToRight', 'WinGroup': 'Bars'"),
                 tile('3', ", 'Algorithm': 'Scatter', 'WinGroup': 'Gems'"),
                 tile('4', ", 'Algorithm': 'Scatter', 'WinGroup': 'Gems'"),
                 tile('E', flags("'Wild': true, 'Expanding': false")),
                 tile('X', ", 'Algorithm': 'LeftToRight'" +
                               flags("'Wild': true, 'Multiplier': {'Value': 2, 'Probability': 100}")),
                 tile('Y', ", 'Algorithm': 'LeftToRight'" +
                               flags("'Multiplier': {'Value': 2, 'Probability': 100, 'InvolvedInWin': false}"))},
            .triggers = {trigger('S', "Free", "Scatter",
                                 std::string(kThreeOrMore) +
                                     ", {'Count': 4, 'ActionProperties': {'FreeSpinCount': 9}}"),
                         trigger('H', "Bonus", "LeftToRight", kThreeOrMore),
                         trigger('P', "Bonus", "Precise", "{'Reel': 2, 'Row': 2, 'ActionProperties': {}}")},
            .groups =
                "{'Name': 'Bars', 'PayTable': [{'Count': 3, 'Reward': 5}]}, {'Name': 'Gems', 'PayTable': [{'Count': 2, 'Reward': 3}]}",
        });
        detector.setWinlines(modes.getCurrentWinlines());
    }

    std::vector<int> rewards() const {
        std::vector<int> result;
        for (const WinData& win : detector.getWinDataArray())
            result.push_back(win.reward);
        return result;
    }

    WinDetector detector;
};

TEST_F(RulesTest, PaysEachKindOfMatch) {
    // The one line runs through the middle row. WAWA. counts as four A and pays 20. S..../W..S.
    // has two S and a wild that S does not accept, so nothing is paid. BBBBB pays its 36 once and
    // not again for the threes and fours inside it. 1112. pays the 40 of tile 1, which beats the
    // group's 5.
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"...../AAA.A/.....", {10}},     {"...../WAWA./.....", {20}},
        {"...../.AAAA/.....", {}},       {"AAA../...../.....", {}},
        {"...../R.RWR/.....", {11}},     {"...../BBB../.....", {12}},
        {"...../.BBBB/.....", {24}},     {"...../BBBBB/.....", {36}},
        {"...../N.W.N/.....", {13}},     {"S..../W..S./S...S", {28}},
        {"S..../W..S./.....", {}},       {"...../HWH../.....", {}},
        {"...../WWW../.....", {500}},    {"...../WWWA./.....", {20}}, // a plain win beats the wilds' own
        {"...../rrr../.....", {}},       {"....P/...../.....", {7}},
        {"P..../...../.....", {}}, // only the first precise row counts
        {"...../121../.....", {5}},      {"...../1112./.....", {40}},
        {"3..../...../....4", {3, 3}}, // once for each member
        {"S.S.S/AAA../.....", {14, 10}},
    };
    for (const auto& [picture, expected] : cases) {
        // Drawn afresh for each case and not const, because detectWins may expand wilds on the
        // grid.
        SlotGrid grid = gridOf(picture);
        detector.detectWins(grid);
        EXPECT_EQ(rewards(), expected) << picture;
    }
}

// The quick tests read a summary of the grid, which must follow each change, and step aside for a tile whose place in
// its list is beyond what a summary holds.
TEST_F(RulesTest, QuickTestsFollowTheGridAsItChanges) {
    SlotGrid grid = gridOf("...../A.AA./.....");
    detector.detectWins(grid);
    EXPECT_THAT(rewards(), IsEmpty());
    grid.setSlotTile(tileNamed('A'), {1, 1});
    detector.detectWins(grid);
    EXPECT_THAT(rewards(), ElementsAre(20));

    SlotTile far = *tileNamed('A');
    // Three copies with this index and the wild on reel 3 make four A, so the reward must be the
    // same 20 as above.
    far.index = 70;
    grid = gridOf("...../...W./.....");
    for (int reel = 0; reel < 3; ++reel)
        grid.setSlotTile(&far, {reel, 1});
    detector.detectWins(grid);
    EXPECT_THAT(rewards(), ElementsAre(20));
}

TEST_F(RulesTest, WinningWildsExpandExceptOverProtectedTiles) {
    // The win is AEE on reels 0 to 2. The wild on reel 1 fills its whole reel. The one on reel 2
    // fills the row below but leaves S, which refuses wilds, and is recorded as single. The E on
    // reel 4 is outside the win and does not expand.
    SlotGrid grid = gridOf("..S../AEE.E/.....");
    detector.detectWins(grid);
    EXPECT_EQ(pictureOf(grid), ".ES../AEE.E/.EE..");
    EXPECT_THAT(detector.getExpandedTileContainer(),
                ElementsAre(Field(&ExpandedTile::isSingle, false), Field(&ExpandedTile::isSingle, true)));

    const Winlines withTop = {{1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}};
    detector.setWinlines(withTop);
    // AEA pays 10 on the middle line. Its wild then covers the top of reel 1 and completes BEB on
    // the second line for 12, so wins created by the expansion are found too.
    grid = gridOf("B.B../AEA../.....");
    detector.detectWins(grid);
    EXPECT_THAT(rewards(), UnorderedElementsAre(10, 12));
}

TEST_F(RulesTest, ScalesByTheRewardMultiplierAndThenByTheLinesTiles) {
    SlotGrid grid = gridOf("SSSX./AXAYX/.....");
    detector.detectWins(grid);
    detector.applyRewardMultiplier(1.25f);
    const SlotTile* x = tileNamed('X');
    // The reward multiplier comes first and is cut to whole numbers: 14 x 1.25 gives 17, and 10 x
    // 1.25 gives 12. X on reel 1 is part of the win of A and brings 3. Y is outside that win but
    // on its line, which is enough with InvolvedInWin false, and brings 2. X on reel 4 is not in
    // the win and X in the top row is off the line, so 5 and 7 are ignored.
    detector.applyWinMultipliers({{x, {1, 1}, 3}, {tileNamed('Y'), {3, 1}, 2}, {x, {4, 1}, 5}, {x, {3, 0}, 7}}, grid);
    EXPECT_THAT(rewards(), UnorderedElementsAre(17, 12 * 3 * 2));
}

TEST_F(RulesTest, FiresTriggersAndFindsTension) {
    const struct {
        const char* picture;
        const char* started;
        // The first reel to spin while a trigger lacks one tile: S on reels 0 and 2 gives 3. If
        // two triggers wait, the earlier reel counts, as in ...S./HH.../S...., where H gives 2 and
        // S alone would give 4. It is -1 when the second S lands on the last reel, and for the
        // precise trigger.
        int tensionReel;
    } cases[] = {
        {"S.S../...../.....", "", 3},        {"S...S/...../.....", "", -1},           {"S.S../...../....S", "Free3", 3},
        {"S..../SS.../....S", "Free9", 1},   {"...../HHH../.....", "Bonus0", 2},      {"...S./HH.../S....", "", 2},
        {"...../...../..P..", "Bonus0", -1}, {"SSS../HHH../.....", "Free3Bonus0", 2},
    };
    TriggerDetector triggers;
    triggers.setWinlines(modes.getCurrentWinlines());
    triggers.setTriggers(modes.getCurrentTriggers());
    // A reference to the spinner's own detector, which is given no lines or triggers here, unlike
    // the TriggerDetector above.
    TensionDetector& tension = spinner.getTensionDetector();
    tension.setEnabled(true);

    for (const auto& [picture, expected, tensionReel] : cases) {
        const SlotGrid grid = gridOf(picture);
        triggers.detectTriggers(grid);
        tension.detectTension(grid);
        std::string started;
        // Free3 shows the mode's own 3 spins, and Free9 the 9 of the row for four. Triggers of
        // equal priority come in the order of the definition.
        for (const TriggerTransition& transition : triggers.getTriggerTransitions())
            started += transition.targetMode->getName() + std::to_string(transition.targetMode->getFreeSpinCount());
        EXPECT_EQ(started, expected) << picture;
        EXPECT_EQ(tension.getStartReelPosition(), tensionReel) << picture;
    }

    // Switching off also drops the reel 2 found for the last grid, without another detection.
    tension.setEnabled(false);
    EXPECT_EQ(tension.getStartReelPosition(), kNoTension);
}

} // namespace
} // namespace zx
