/*
 * Plays the machines listed by shippedMachines(), one test instance per machine id. The fixture
 * turns the id into a definition path and opens it in SetUp; after that, a spin fills spinner and
 * outcome, and changeModes carries the triggers left by that spin into the next game mode. The
 * tests check the definition and its tile views, compare the drawn reels with the paid grid,
 * follow a new player's first 30 spins, and measure the return over 100,000 paid spins. The random
 * generator is shared by the whole process, so tests that depend on particular draws seed it
 * first.
 */
#include "MachineTest.h"

#include "engine/base/Clock.h"
#include "engine/files/FileSystem.h"
#include "slotengine/level/LevelChecks.h"
#include "slotengine/level/assets/LevelAssetsManager.h"
#include "slotengine/simulation/PayoutSimulation.h"
#include "slotengine/simulation/SimulatedMachine.h"
#include "slotengine/spin/RandomNumberGenerator.h"
#include "slotengine/steering/RiggingManager.h"

namespace zx {
namespace {

using namespace testing;

class ShippedMachineTest : public MachineTest, public WithParamInterface<int> {
protected:
    void SetUp() override { openFile(path); }

    bool hasFeature() const { return modes.getLevelData()->gameModes.size() > 1; }

    // What the scene draws: the strips' windows, then stickies, mystery reveals and expansions over them.
    void expectReelsToShowThePaidGrid(const std::vector<StickySlotTile>& stickies) const {
        // The copy of the paid grid only lends its shape, because the loop overwrites each tile
        // from the strips. A strip also holds rows outside the window, so visible row r is found
        // at the highest row index in the grid plus r, and at() throws if a strip is too short.
        const SimulationGrid& strips = spinner.getSimulationGrid();
        const auto rows = strips.generateStackedExtendedSimulationGrid();
        const SlotGrid& paid = spinner.getSlotGrid();
        SlotGrid shown = paid;
        paid.forEachTile([&](TilePosition position, const SlotTile&) {
            shown.setSlotTile(rows[position.reel].at(strips.getHighestRowIndexInGrid() + position.row).tile, position);
        });
        // The layers must go on in this order, since a later one overwrites an earlier one at the
        // same position: an expansion covers a mystery reveal, which covers a sticky.
        for (const StickySlotTile& sticky : stickies)
            shown.setSlotTile(sticky.tile, sticky.position);
        for (const MysteryTileData& mystery : strips.getMysteryTileContainer())
            shown.setSlotTile(mystery.revealed.tile, mystery.position);
        for (const ExpandedTile& expanded : spinner.getWinDetector().getExpandedTileContainer()) {
            for (const int row : expanded.replacedRows)
                shown.setSlotTile(expanded.tile, {expanded.position.reel, row});
        }

        for (int reel = 0; reel < paid.getReelsCount(); ++reel) {
            ASSERT_TRUE(std::ranges::equal(shown.getReel(reel), paid.getReel(reel))) << spinner.getGridTileNames();
            // Reels may differ in height, but each must have the same number of strip rows outside
            // its window. If reel 0 has 9 strip rows for 3 visible ones, a reel with 1 visible row
            // needs 7.
            ASSERT_EQ(rows[reel].size() - paid.getRowsCountForReel(reel), rows[0].size() - paid.getRowsCountForReel(0));
            // Two neighbours are of one kind when both are empty or both are filled. In a mode
            // with empty space no such pair may exist, so empty and filled tiles must alternate
            // along the whole strip.
            const auto sameKind = [](const auto& a, const auto& b) { return a.tile->isEmpty == b.tile->isEmpty; };
            if (modes.getCurrentGameMode()->hasEmptySpace()) {
                ASSERT_EQ(std::ranges::adjacent_find(rows[reel], sameKind), rows[reel].end());
            }
        }
    }

    // Those that covered the last spin, without the ones that it gave birth to.
    std::vector<StickySlotTile> paintedStickies() const {
        std::vector<StickySlotTile> stickies;
        for (const auto& sticky : spinner.getStickyTileProcessor().getStickyDataArray()) {
            // A sticky whose remaining count still equals its duration has not covered a spin yet,
            // so it was born in the last one and is not part of what was drawn.
            if (sticky->remaining != sticky->duration)
                stickies.push_back(*sticky);
        }
        return stickies;
    }

    // Feeds the last spin's triggers to modes and processes at least one transition, even when the
    // spin triggered nothing. It goes on while the current mode has a bonus game, so play comes
    // back to a mode that spins. The pick wraps around the options: pick 7 among 3 options takes
    // index 1.
    void changeModes(int pick) {
        modes.addTriggerTransitions(spinner.getTriggerTransitions());
        do {
            if (modes.isNextTransitionOfType(TransitionType::PickAGameModePopup)) {
                // This is a copy, so the chosen mode takes effect only through
                // updateNextTriggerTransition.
                TriggerTransition next = modes.getNextTriggerTransition();
                next.targetMode = modes.createGameModeWithDefaultGameModeProperties(
                    next.gameModeOptions->at(pick % next.gameModeOptions->size()));
                modes.updateNextTriggerTransition(next);
            }
            modes.processNextTriggerTransition();
        } while (modes.getCurrentGameMode()->hasBonusGame());
    }

    const std::string path = SimulatedMachine::getDefinitionPath(GetParam());
};

TEST_P(ShippedMachineTest, IsWellMadeAndHasAViewForEveryTile) {
    const LevelData& level = *modes.getLevelData();
    EXPECT_TRUE(LevelChecks::arePrioritiesUnique(level));
    EXPECT_TRUE(LevelChecks::isBonusHigherPriority(level));

    LevelAssetsManager assets(settings.getGameplaySettings());
    ASSERT_TRUE(assets.load(engine::folderOf(path) + "LevelAssetsConfig.json", 0));
    for (const auto& [name, mode] : level.gameModes) {
        for (const SlotTile& tile : mode.tiles)
            EXPECT_THAT(assets.getLevelAssetsData(0)->tileViews, Contains(Key(tile.id))) << tile.name;
    }
}

TEST_P(ShippedMachineTest, ShowsWhatItPaysAndEndsEveryFreeSpinMode) {
    // In each five paid spins one asks for a win and one for a trigger, which makes 300 requests
    // of each kind over 1500 spins. A request may go unmet, so the outcome is checked only when
    // isRigged() says that it was met, and the final count proves that this happened often enough.
    constexpr RigType kRigs[] = {RigType::None, RigType::Win, RigType::None, RigType::None, RigType::Trigger};
    constexpr int kLongestFeature = 200;
    spinner.getTensionDetector().setEnabled(true);

    int riggedSpins = 0;
    for (int paidSpins = 0; paidSpins < 1500; ++paidSpins) {
        RigType rig = kRigs[paidSpins % std::size(kRigs)];
        int spins = 0;
        do {
            spin(rig);
            // An ASSERT inside the helper only leaves the helper, so this wrapper is needed to
            // stop the test as well.
            ASSERT_NO_FATAL_FAILURE(expectReelsToShowThePaidGrid(paintedStickies()));
            if (spinner.getRigger().isRigged()) {
                ++riggedSpins;
                ASSERT_TRUE(rig == RigType::Win ? outcome.getCurrentSpinWinCredits() > 0
                                                : !spinner.getTriggerTransitions().empty());
            }
            changeModes(paidSpins);
            ASSERT_LT(++spins, kLongestFeature);
            // Only the third spin of a round, normally the second one inside a feature, is rigged
            // to win. Triggers are requested on the paid spin alone, so rigging does not prolong a
            // feature towards the limit of 200.
            rig = spins == 2 ? RigType::Win : RigType::None;
        } while (!modes.getCurrentGameMode()->isDefault());
    }
    EXPECT_GT(riggedSpins, 50);
}

TEST_P(ShippedMachineTest, GivesANewPlayerAStarAndAFeatureEarly) {
    // The generator lives as long as the process: start it afresh, so that the tests before this one change nothing.
    RandomNumberGenerator::seed(engine::nextSeed());
    installApp();
    RiggingManager rigging(player, playerType);
    playerType.init(rigging.getRiggingConfiguration());
    const std::int64_t bet = player.getPlayerCurrentBet();
    // The division drops the remainder, so the starting credits must cover 100 bets but not 101.
    EXPECT_EQ(player.getCredits() / bet, 100);

    bool sawFeature = false;
    for (int spins = 1; spins <= 30; ++spins) {
        // Nothing here calls changeModes, so a trigger is noted but its feature is not played. The
        // star must be there from spin 25 on, while the feature has all 30 spins to appear; a
        // machine with a single mode must not trigger at all.
        rigging.startSpin();
        spin(rigging.getRigType());
        player.addXpForRubies(outcome.getCurrentSpinRubiesCount() * bet);
        sawFeature |= !spinner.getTriggerTransitions().empty();
        EXPECT_TRUE(spins < 25 || player.getStars() > 0);
    }
    EXPECT_EQ(sawFeature, hasFeature());
}

// A run this short strays a point or two from the true return, so the seed is one that is typical for them all. When
// the weights or the order of draws change, judge by ten million spins of `./run sim`, and choose another seed if they
// agree.
TEST_P(ShippedMachineTest, PaysWithinItsRange) {
    constexpr double kPaidSpins = 100'000;
    engine::fixSeeds(14);
    // The seeds must be fixed before nextSeed() is called, or the run would not repeat.
    RandomNumberGenerator::seed(engine::nextSeed());
    const SimulatedMachine machine = SimulatedMachine::load(path).value();
    PayoutSimulation simulation(machine, settings,
                                {.paidSpins = static_cast<int>(kPaidSpins), .bet = 10'000, .levelUps = false});
    ASSERT_TRUE(simulation.run());

    const SimulatorOutcomeStorage& results = simulation.getResults();
    EXPECT_EQ(results.getCombinedOutputData().jackpotsWon, 0);
    EXPECT_THAT(results.getRtpInPercents(), AllOf(Ge(92), Le(96)));
    EXPECT_THAT(results.getWinFrequencyInPercents(), AllOf(Ge(20), Le(45)));
    if (hasFeature()) {
        // The quotient is the number of paid spins per trigger, so between 667 and 1666 triggers
        // pass. Machines with one mode are left out, as they would divide by zero.
        EXPECT_THAT(kPaidSpins / results.getTotalTriggerCount(), AllOf(Ge(60), Le(150)));
    }
}

// Read when the tests are listed, before any of them has set the resources up.
std::vector<int> shippedMachineIds() {
    engine::files().setResourceRoot(engine::builtAssetsFolder() + "resources/");
    std::vector<int> ids;
    for (const auto& [id, name] : shippedMachines())
        ids.push_back(id);
    return ids;
}

INSTANTIATE_TEST_SUITE_P(Levels, ShippedMachineTest, ValuesIn(shippedMachineIds()));

} // namespace
} // namespace zx
