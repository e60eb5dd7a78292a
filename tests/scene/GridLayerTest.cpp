/*
 * Builds the reels of real machines from their layouts and checks that spins land, stop and end as
 * they should, and that unusable layouts are refused. loadMachine() selects a level and returns
 * its grid layout, measure() turns that into a structure or null, and show() puts a GridLayer with
 * that structure into the scene. A test then starts a spin, steps frame by frame until the grid is
 * idle, and compares it with the spinner's result. Ended spins are counted through an event.
 */
#include "scene/grid/GridLayer.h"

#include "core/common/AppEvents.h"
#include "core/common/ResolutionSelector.h"
#include "core/config/ConfigurationStorageHandler.h"
#include "engine/animation/Layout.h"
#include "engine/files/ReadBounds.h"
#include "engine/render/SpriteFrame.h"
#include "scene/grid/GridAnimationManager.h"
#include "scene/grid/LevelAnimationManager.h"
#include "scene/grid/SpinItemFactory.h"
#include "scene/sound/SoundEngine.h"
#include "scene/wins/WinlineLayer.h"
#include "slotengine/MachineTest.h"
#include "slotengine/bonus/BonusGamesManager.h"
#include "slotengine/level/BundleManager.h"
#include "slotengine/level/assets/LevelAssetsManager.h"
#include "slotengine/level/assets/SpinSettingsManager.h"

using namespace engine;
using namespace zx;

namespace {

// The reels of a shipped machine, without the rest of its scene.
struct GridLayerTest : MachineTest {
    GridLayerTest() {
        ConfigurationStorageHandler::initialize();
        ResolutionSelector::setResolution();
        files().addSearchPath("ModuleSoundsResources");
        for (int sheet = 1; sheet <= 7; ++sheet)
            spriteFrames().addSheet(fmt::format("CommonResource{}.plist", sheet));
    }
    // The grid in the scene works with this fixture's assets, sounds and animation managers.
    // Members are destroyed after this body, so the nodes have to go first.
    ~GridLayerTest() override { stage().clear(); }

    // Gives the layout's "slotgrid".
    Node* loadMachine(int level) {
        bundles.selectLevel(level);
        bundles.resetSearchingPaths();
        modes.setLevelData(levels.getLevelData(level));
        Node* machine = bundles.getGridLayer();
        scene().addChild(machine);
        return machine->child("slotgrid");
    }

    std::shared_ptr<const SlotGridStructure> measure(Node* layout) const {
        return SlotGridStructure::create(layout, modes.getCurrentRowCounts(), modes.getCurrentTiles(),
                                         modes.getCurrentGameMode()->hasEmptySpace());
    }

    void show(int level) {
        const auto structure = measure(loadMachine(level));
        grid = scene().add<GridLayer>(
            std::make_unique<GridContext>(structure, assets.getLevelAssetsData(level), spinner, sounds, timing),
            gridAnimations, levelAnimations, false);
    }

    void startSpin() {
        // The spinner's new grid has to exist before the reels move, as it is what they land on.
        spin();
        grid->startSpin();
    }

    bool comesToRest(double seconds) const {
        // Steps for at most 60 frames per second asked for, so comesToRest(2) gives up after 120.
        // On a grid that is already idle it returns true without a step.
        for (int frame = 0; frame < seconds * 60 && grid->getGridStatus() != GridStatus::Idle; ++frame)
            step();
        return grid->getGridStatus() == GridStatus::Idle;
    }

    // The order of these members matters: bundles and sounds are built from assets, and bundles
    // from bonusGames too, so those come before them.
    LevelAssetsManager assets{settings.getGameplaySettings()};
    BonusGamesManager bonusGames;
    BundleManager bundles{"HDR", levels, assets, player, bonusGames};
    SoundEngine sounds{assets, player};
    SpinSettingsManager timing;
    GridAnimationManager gridAnimations;
    LevelAnimationManager levelAnimations;
    GridLayer* grid = nullptr;
    int spinsEnded = 0;
    Subscription counting = listen(kSpinEnded, kDefaultPriority, [this] { ++spinsEnded; });
};

// At this speed one frame carries a whole strip past the window, as a long frame would at the usual one.
TEST_F(GridLayerTest, ReelsThatOvershootStillLandEverySymbolOnItsCell) {
    const SpinSettings rushed{0.05F, 0.02F, 0.02F, {.speed = 100'000, .timeToStop = 0.05F}};
    timing.setSpinSettingsPerType({rushed, rushed});
    show(1); // with gaps and nudges
    for (int round = 1; round <= 20; ++round) {
        startSpin();
        ASSERT_TRUE(comesToRest(2));
        ASSERT_EQ(spinsEnded, round);
        spinner.getSlotGrid().forEachTile([&](TilePosition position, const SlotTile& paid) {
            const SpinItem* item = grid->getSpinItemAtPosition(position);
            ASSERT_NE(item, nullptr);
            // The addresses are compared, so the symbol must show the very tile that was paid and
            // not merely one that looks alike.
            EXPECT_EQ(item->getTile(), &paid);
            EXPECT_NEAR(item->worldPosition().y, grid->getTileGlobalPosition(position).y, 0.01);
        });
    }
}

TEST_F(GridLayerTest, AFastStopEndsASpinOnceAndMeansNothingAtRest) {
    show(0);
    grid->fastStopAllReels();
    EXPECT_EQ(grid->getGridStatus(), GridStatus::Idle);

    startSpin();
    // The stop is asked for again on 30 frames in a row, also while the reels are already
    // stopping, and must still yield a single end of spin.
    for (int press = 0; press < 30; ++press, step())
        grid->fastStopAllReels();
    EXPECT_TRUE(comesToRest(2));

    // Nothing of that stop is left over for the next spin.
    startSpin();
    // A normal spin lasts longer than three seconds, so coming to rest within them would mean that
    // the earlier stop still had effect.
    EXPECT_FALSE(comesToRest(3));
    EXPECT_EQ(spinsEnded, 1);
}

TEST_F(GridLayerTest, ARevealWhoseSkeletonIsMissingStillCallsBackOnce) {
    show(0);
    for (const int reel : {0, 1})
        grid->getSpinItem(reel, 0)->setTileView({.spineAnimationFileName = "nowhere"});
    int calls = 0;
    // Two reveals fail and one position is listed twice, yet the callback must come once, neither
    // per failure nor per entry.
    grid->displayMysteryTileSpineAnimations({{0, 0}, {1, 0}, {1, 0}}, [&] { ++calls; });
    step(5);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(takeErrors().empty());
}

TEST_F(GridLayerTest, ALineThatTheDefaultModeLacksShowsNothing) {
    const auto structure = measure(loadMachine(0));
    auto* lines = scene().add<WinlineLayer>(Winlines{{0, 0, 0, 0, 0}, {1, 1, 1, 1, 1}}, *structure);
    lines->displayAllWinlinesOfWin({kNoWinline, 1, 2});
    EXPECT_FALSE(lines->children()[0]->isVisible());
    EXPECT_TRUE(lines->children()[1]->isVisible());
}

TEST_F(GridLayerTest, ALayoutThatCannotHoldTheReelsIsRefused) {
    // Either a whole reel or just the background inside one is taken away. Both times measure()
    // must give null and one error that names the reel.
    for (const char* missing : {"reelRect4", "reelRect2/reel_bg"}) {
        Node* layout = loadMachine(0);
        layout->require(missing)->removeFromParent();
        EXPECT_EQ(measure(layout), nullptr) << missing;
        EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::HasSubstr("reelRect")));
    }

    // Symbols' pictures that claim to be taller than the reels, as a sheet within the limits may: the reels would
    // take hours to land.
    Node* layout = loadMachine(0);
    for (const SlotTile& tile : modes.getCurrentTiles()) {
        const std::string name = SpinItemFactory::getPictureName({.tile = &tile});
        if (const FrameRef frame = spriteFrames().find(name)) {
            // The frame is changed in a copy, which then replaces it under the same name, so the
            // shared original is left as it was.
            SpriteFrame tall = *frame;
            tall.size.height = bounds::kPictureSide;
            spriteFrames().add(name, std::make_shared<SpriteFrame>(tall));
        }
    }
    EXPECT_EQ(measure(layout), nullptr);
    EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::HasSubstr("taller than the reel")));

    layout = loadMachine(0);
    open(Definition()); // its tile has no picture
    EXPECT_EQ(measure(layout), nullptr);
    EXPECT_EQ(measure(nullptr), nullptr);
    EXPECT_FALSE(takeErrors().empty());
}

} // namespace
