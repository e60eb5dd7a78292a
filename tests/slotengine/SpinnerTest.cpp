/*
 * Checks the parts of a single spin on small machines written for each test: random draws, tile
 * weights, nudges, stickies, mystery and expanding tiles, rigging and meters. A test usually opens
 * a definition, spins, and reads the result from spinner and outcome. Others build a nudger,
 * sticky processor or meter detector themselves and feed it a grid drawn as text, with rows
 * separated by slashes. Weights of zero, huge or tiny size make random spins predictable.
 */
#include "MachineTest.h"

#include "engine/files/FileSystem.h"
#include "slotengine/meters/MeterStateSerialiser.h"
#include "slotengine/spin/RandomStream.h"

namespace zx {
namespace {

using namespace testing;
using SpinnerTest = MachineTest;

// The expected values follow from the twister's published outputs for this seed: 3499211612, 581869302, 3890346734,
// 3586334585, 545404204, 4161255391.
TEST(RandomStreamTest, DrawsTheSameOnEveryPlatform) {
    RandomStream random(5489);
    // One fraction uses up two outputs, the first as the low half and the second as the high half
    // of a 64-bit number.
    EXPECT_EQ(random.getRandomNumber(0, 1), (3499211612.0 + 581869302.0 * 0x1p32) * 0x1p-64);
    // A range of one value draws nothing, as the next line still begins with the third output.
    EXPECT_EQ(random.getRandomInteger(5, 5), 5);
    EXPECT_EQ(random.getRandomInteger(10, 14), 11); // the low three bits are 6, rejected, and then 1
    EXPECT_EQ(random.getRandomInteger(0, 255), 545404204 % 256);
    // The full range takes the output's bits as they are, without adding the minimum, so the
    // result here is negative.
    EXPECT_EQ(random.getRandomInteger(INT32_MIN, INT32_MAX), static_cast<int>(4161255391u));
}

TEST_F(SpinnerTest, TeaserWeightsFavourSpecialTilesAndLeaveOutcomesAlone) {
    open({.tiles = {tile('A', pays(9), "[0, 1, 1, 1, 1]"), tile('.', "", "[3]"), tile('T', pays(1), "[1]"),
                    tile('W', flags("'Wild': true"), "[1]")}});
    spinner.setTeaserStripMultiplier(6);
    // On reel 0 the weights are 3 for '.', 1 each for T and W, and 0 for A. That gives '.' a share
    // of 3/5, or 3/15 once the teaser multiplies the other two by 6. The tolerance of 150 is more
    // than four standard deviations of 5000 draws.
    for (const auto& [teaser, plainShare] : {std::pair{false, 0.6}, {true, 0.2}}) {
        constexpr int kDraws = 5000;
        int plain = 0;
        for (int draw = 0; draw < kDraws; ++draw)
            plain += spinner.getTileGenerator().generateTile(0, teaser) == tileNamed('.');
        EXPECT_NEAR(plain, plainShare * kDraws, 150);
    }
}

TEST_F(SpinnerTest, NudgesBringTheFirmerTileOntoTheCentreLine) {
    open({.rows = "[3, 3, 3, 3, 1]",
          .lines = "[1, 1, 1, 0, 0]",
          .tiles = {tile('.'), tile('^', flags("'ClassicNudge': {'Direction': 1}")),
                    tile('v', flags("'ClassicNudge': {'Direction': -1}")), tile('|', flags("'ClassicNudge': {}"))}});
    spin();
    // The nudger works on this copy, so the spinner's own strips keep the state before the nudge
    // for comparison. Directions follow from the drawn grid, while the moves are made on the
    // strips.
    SimulationGrid strips = spinner.getSimulationGrid();
    const SlotGrid grid = gridOf("|v^v|/...|/^|v.");
    Nudger nudger(grid, strips);
    nudger.setWinlines(modes.getCurrentWinlines());
    nudger.applyNudging();

    using enum ReelNudgeDirection;
    // On reel 0 '^' rises from row 2 and beats the undirected '|'; on reel 1 'v' falls from row 0
    // in the same way. On reel 2 both tiles would move away from the line. On reel 3 the line is
    // at row 0, so '|' comes up from row 1. Reel 4 has its '|' on the line already.
    EXPECT_THAT(nudger.getNudgeDirections(), ElementsAre(Up, Down, None, Up, None));
    const auto before = [&](TilePosition position) {
        return spinner.getSimulationGrid().getSimulationTileByPosition(position).tile;
    };
    EXPECT_EQ(strips.getSimulationTileByPosition({0, 1}).tile, before({0, 2}));
    EXPECT_EQ(strips.getSimulationTileByPosition({1, 1}).tile, before({1, 0}));
}

TEST_F(SpinnerTest, StickyTilesMoveBounceAndExpire) {
    const struct {
        const char* rows;
        const char* sticky;
        TilePosition born;
        TilePositions path;
    } cases[] = {
        {"[3, 3, 3, 3, 3]", "'Duration': 1", {2, 1}, {{2, 1}}},
        {"[3, 3, 3, 3, 3]", "'Duration': 4, 'Direction': {'Reel': 1}", {3, 0}, {{3, 0}, {4, 0}, {3, 0}, {2, 0}}},
        {"[3, 3, 3, 3, 3]", "'Duration': 3, 'Direction': {'Reel': -2, 'Row': 1}", {1, 1}, {{1, 1}, {1, 2}, {3, 1}}},
        {"[3, 3, 3, 3, 3]", "'Duration': 2, 'Direction': {'Row': 2147483647}", {0, 1}, {{0, 1}, {0, 1}}},
        {"[3, 3, 2, 3, 3]", "'Duration': 2, 'Direction': {'Reel': 1}", {1, 2}, {{1, 2}, {1, 2}}},
    };
    for (const auto& [rows, sticky, born, expected] : cases) {
        open({.rows = rows, .tiles = {tile('.'), tile('K', flags(fmt::format("'Sticky': {{{}}}", sticky)))}});
        SlotGrid grid;
        grid.configure(modes.getCurrentRowCounts());
        grid.setSlotTile(tileNamed('K'), born);
        StickyTileProcessor stickies;
        stickies.reset(modes.getCurrentRowCounts(), modes.getCurrentTiles());
        // The same position comes from two wins but must give one sticky, or each step would
        // appear twice in the path.
        stickies.detectNewStickyTiles(grid, {{.positions = {born}}, {.positions = {born}}});

        TilePositions path;
        // Six spins outlast the longest duration, 4, so a sticky that failed to expire would
        // lengthen the path.
        for (int spin = 0; spin < 6; ++spin) {
            stickies.applyExistingStickies(grid);
            for (const auto& held : stickies.getStickyDataArray())
                path.push_back(held->position);
        }
        EXPECT_EQ(path, expected) << sticky;
    }
}

TEST_F(SpinnerTest, StartingStickiesFillAtMostTheGridAndHideMysteryTiles) {
    const std::string start =
        "'Sticky': {'Start': {'RandomCount': 99, 'Positions': [{'Reel': 0, 'Row': 0}, {'Reel': 9, 'Row': 0}]}}";
    open({.tiles = {tile('?', flags("'Mystery': true"), "1000"), tile('.'),
                    tile('K', flags("'NotSubstituteWild': true, " + start))}});
    spin();
    // The grid has 5 times 3 places, so 99 random stickies are cut to 15, and the position on reel
    // 9 is ignored. With each place covered, no mystery tile is left to reveal.
    EXPECT_THAT(spinner.getStickyTileProcessor().getStickyDataArray(), SizeIs(15));
    EXPECT_EQ(pictureOf(spinner.getSlotGrid()), "KKKKK/KKKKK/KKKKK");
    EXPECT_THAT(spinner.getSimulationGrid().getMysteryTileContainer(), IsEmpty());
}

TEST_F(SpinnerTest, MysteryTilesAllBecomeOneTileAndALaterLevelNeedsNoReplacer) {
    open({.tiles = {tile('?', flags("'Mystery': true"), "1e9"), tile('A', pays(10)), tile('B', pays(10))}});
    std::set<std::string> pictures;
    // With even odds, 20 spins miss one of the two pictures about once in 500,000 tries.
    for (int spins = 0; spins < 20; ++spins) {
        spin();
        pictures.insert(pictureOf(spinner.getSlotGrid()));
    }
    EXPECT_THAT(pictures, ElementsAre("AAAAA/AAAAA/AAAAA", "BBBBB/BBBBB/BBBBB"));

    // The new level has no mystery tile, so nothing of the old replacement may linger. Rubies fill
    // reels 0 and 1, giving 6, and tap tiles the other three reels, giving 9.
    open({.tiles = {tile('r', flags("'Ruby': true"), "[1, 1]"),
                    tile('t', flags("'TapTile': true"), "[0, 0, 1, 1, 1]")}});
    spin();
    EXPECT_EQ(outcome.getCurrentSpinRubiesCount(), 6);
    EXPECT_THAT(spinner.getTapTilePositionsContainer(), SizeIs(9));
}

TEST_F(SpinnerTest, AnExpandedMultiplierTileCarriesItsBestValueOnEveryRow) {
    const std::string wild = "'Wild': true, 'ExpandingSingle': true, 'Multiplier': {'ValueProbabilities': "
                             "[{'Value': 5, 'Probability': 30}, {'Value': 2, 'Probability': 70}]}";
    open({.tiles = {tile('A', pays(10), "[1, 0, 1, 1, 1]"),
                    tile('X', ", 'Algorithm': 'LeftToRight'" + flags(wild), "[0, 1]")}});
    std::set<std::int64_t> wins;
    for (int spins = 0; spins < 30; ++spins) {
        spin(RigType::None, 1.5f);
        // X lands only on reel 1, and its rows may draw different multipliers. The highest counts
        // for the whole expanded reel: draws of 2, 5 and 2 pay 22,500, and three draws of 2 pay
        // 9000. Both wins must turn up.
        int best = 0;
        for (int row = 0; row < 3; ++row)
            best = std::max(best, spinner.getSimulationGrid().getSimulationTileByPosition({1, row}).multiplier);
        EXPECT_EQ(outcome.getCurrentSpinWinCredits(), 4500 * best);
        wins.insert(outcome.getCurrentSpinWinCredits());
    }
    EXPECT_THAT(wins, SizeIs(2));
}

TEST_F(SpinnerTest, RiggingPlacesATriggerOrOneOfTheThreeBestWins) {
    // Such a weight practically never lands by chance, so any tile but '.' in these spins was
    // placed by the rigging.
    const char* rare = "1e-9";
    open({.tiles = {tile('.'), tile('S', flags("'Stacked': {'Height': [3]}"), rare), tile('A', pays(10), rare),
                    tile('B', pays(20), rare), tile('C', pays(30), rare), tile('D', pays(40), rare),
                    tile('T', pays(99) + flags("'StackedSingle': {'Height': [1]}"), rare)},
          .triggers = {trigger('S', "Free", "Scatter", kThreeOrMore)}});
    std::set<std::string> winners;
    for (int spins = 0; spins < 30; ++spins) {
        spin(RigType::Trigger);
        EXPECT_THAT(spinner.getTriggerTransitions(), SizeIs(1));
        spinner.getSlotGrid().forEachTile([&](TilePosition position, const SlotTile& paid) {
            // Comparing addresses shows that the strips hold the very same tile object as the paid
            // grid, so the rigging changed both.
            EXPECT_EQ(spinner.getSimulationGrid().getSimulationTileByPosition(position).tile, &paid);
        });
        spin(RigType::Win);
        // A row takes five characters and a slash, so index 6 begins the middle row. T pays the
        // most but is passed over, and A is only fourth among the rest.
        winners.insert(pictureOf(spinner.getSlotGrid()).substr(6, 5));
    }
    EXPECT_THAT(winners, ElementsAre("BBBBB", "CCCCC", "DDDDD"));
    spin();
    EXPECT_FALSE(spinner.getRigger().isRigged());
}

TEST_F(SpinnerTest, ARiggedSpinWithoutLinesOrTriggersIsLeftAlone) {
    open({.defaultProperties = "'EmptySpaceAboveAndBelow': true", .lines = "", .tiles = {tile('A', pays(10))}});
    // The definition gives neither request anything to place, so the spin must go ahead without
    // being marked as rigged.
    for (const RigType rig : {RigType::Trigger, RigType::Win}) {
        spin(rig);
        EXPECT_FALSE(spinner.getRigger().isRigged());
    }
}

TEST_F(SpinnerTest, MetersFireTheFarthestExitReachedAndSurviveInTheirFile) {
    const auto exit = [](int point, const char* mode) {
        return fmt::format(
            "{{'ExitPoint': {0}, 'Priority': {0}, 'ChangeGameModeTo': '{1}', 'TransitionType': 'Direct', 'ActionProperties': {{}}}}",
            point, mode);
    };
    open(
        {.defaultProperties = "'Meters': [{'Name': 'M', 'Start': 10, 'ExitPoints': [" + exit(50, "Free") + ", " +
                              exit(100, "Bonus") + "]}]",
         .tiles = {
             tile('.'),
             tile(
                 '+',
                 flags(
                     "'AffectedMeters': [{'MeterName': 'M', 'EffectAmount': 25}, {'MeterName': 'Other', 'EffectAmount': 1}]"))}});
    MeterStateSerialiser file;
    file.setLevel(12);
    file.setGameModeName("Default");
    // Each call makes a new detector, so the meter's value passes from one play to the next only
    // through the serialiser.
    const auto play = [&](const char* picture) {
        MeterDetector detector(file);
        detector.setMeters(modes.getCurrentMeters());
        detector.detectMeterTriggers(gridOf(picture));
        const auto& fired = detector.getMeterTransitions();
        return fired.empty() ? "" : fired.front().targetMode->getName();
    };

    // The damage is a cut-off text, a state that is not a number, and a mode that is not an
    // object. Each time the meter falls back to its start of 10, gains 25 and writes a whole file
    // with 35. The effect on the undefined meter Other leaves no entry.
    for (const char* damaged :
         {R"({"Default":{"met)", R"({"Default":{"meters":{"M":{"state":"x"}}}})", R"({"Default":[]})"}) {
        const std::string path = writeFile("Meters/Level12.json", damaged);
        EXPECT_EQ(play("+..../...../....."), "");
        EXPECT_EQ(engine::files().read(path), R"({"Default":{"meters":{"M":{"state":35}}}})");
    }
    // The stored 35 grows to 60 and passes the exit at 50, after which the meter returns to 10.
    // Five tiles then lift it to 135, past both exits, and only the farther one at 100 may fire.
    EXPECT_EQ(play("+..../...../....."), "Free");
    EXPECT_EQ(file.getState("M", 0), 10);
    EXPECT_EQ(play("+++++/...../....."), "Bonus");
}

TEST_F(SpinnerTest, AnOpenLevelOutlivesItsCacheEntry) {
    open({.tiles = {tile('A', pays(10))}});
    // The opened level must stay usable for a spin without its cache entry, and the win data must
    // still reach its tile after modes has been reset too.
    levels.clear();
    spin();
    modes.reset();
    EXPECT_EQ(outcome.getWinDataArray().front().tile->name, "A");
}

} // namespace
} // namespace zx
