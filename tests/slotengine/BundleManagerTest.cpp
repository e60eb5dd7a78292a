#include "MachineTest.h"

#include "core/config/ConfigurationStorageHandler.h"
#include "engine/files/FileSystem.h"
#include "slotengine/SlotEngineEvents.h"
#include "slotengine/bonus/BonusGamesManager.h"
#include "slotengine/level/BundleManager.h"
#include "slotengine/level/ILevelCatalogue.h"
#include "slotengine/level/assets/LevelAssetsManager.h"

namespace zx {
namespace {

using namespace testing;

// Level 7 is downloaded into the data folder; the others ship.
class BundleManagerTest : public MachineTest, public ILevelCatalogue {
protected:
    static constexpr int kDownloaded = 7;
    static constexpr const char* kPlainAssets = "{'TileViews': [{'ItemKey': 1}]}";

    void SetUp() override {
        ConfigurationStorageHandler::initialize();
        bundles.setLevelCatalogue(this);
        for (const auto event : {kLevelSelected, kLevelNotReady, kUnsupportedLevelSelected})
            m_subscriptions += engine::listen(event, 1, [this, event] { lastEvent = event.name; });
    }

    LevelListing describeLevel(int level) const override {
        return {.isLocal = level != kDownloaded, .needsDownload = needsDownload, .downloadFolder = dataFolder()};
    }

    void install(const std::string& definition, const std::string& assetsText) {
        writeFile("LevelConfig.json", definition);
        writeFile("LevelAssetsConfig.json", json(assetsText));
        engine::dispatch(kLevelBundleDownload, {kDownloaded, true});
    }

    const LevelAssetsData& loadAssets(const std::string& text) {
        install(Definition().text(), text);
        if (!bundles.selectLevel(kDownloaded))
            throw std::runtime_error("the assets were refused: " + takeErrors().front());
        return *assets.getLevelAssetsData(kDownloaded);
    }

    LevelAssetsManager assets{settings.getGameplaySettings()};
    BonusGamesManager bonusGames;
    BundleManager bundles{"HD", levels, assets, player, bonusGames};
    bool needsDownload = false;
    std::string lastEvent;

private:
    engine::Subscriptions m_subscriptions;
};

TEST_F(BundleManagerTest, SelectsALevelAndSwapsItsSearchPaths) {
    const auto before = engine::files().searchPaths();
    for (const int level : {2, 0, 0}) {
        ASSERT_TRUE(bundles.selectLevel(level));
        bundles.resetSearchingPaths();
    }
    EXPECT_EQ(lastEvent, "LEVEL_SELECTED");
    EXPECT_THAT(bonusGames.getZuruRavoData(0), SizeIs(3));

    auto expected = before;
    expected.insert(expected.end(), {"levels/level0/gfx/HD/", "levels/level0/sfx/", "levels/level0/"});
    EXPECT_EQ(engine::files().searchPaths(), expected);
}

TEST_F(BundleManagerTest, ALevelThatCannotBePlayedLeavesTheCurrentOne) {
    ASSERT_TRUE(bundles.selectLevel(1));
    const struct {
        std::string definition, assets, event;
        bool isLogged;
    } cases[] = {
        {R"({"MinEngineVersion": "99.0", "Format": "new"})", kPlainAssets, "UNSUPPORTED_LEVEL_SELECTED", false},
        {"{", kPlainAssets, "LEVEL_NOT_READY", true},
        {Definition().text(), "{'TileViews': []}", "LEVEL_NOT_READY", true},
        {Definition().text(), "[", "LEVEL_NOT_READY", true},
        {Definition{.rows = "[3, 3, 3], 'Free': [3, 3]", .lines = ""}.text(), kPlainAssets, "LEVEL_NOT_READY", true},
    };
    for (const auto& bad : cases) {
        install(bad.definition, bad.assets);
        EXPECT_FALSE(bundles.selectLevel(kDownloaded));
        EXPECT_EQ(lastEvent, bad.event);
        EXPECT_EQ(!takeErrors().empty(), bad.isLogged);
        EXPECT_FALSE(levels.isLevelDataLoaded(kDownloaded) || assets.isLevelAssetDataLoaded(kDownloaded));
    }

    install(Definition().text(), kPlainAssets);
    needsDownload = true;
    EXPECT_FALSE(bundles.selectLevel(kDownloaded));
    EXPECT_EQ(player.getCurrentLevel(), 1);
}

TEST_F(BundleManagerTest, FilesAreReadAgainOnlyAfterASuccessfulDownload) {
    EXPECT_FALSE(loadAssets(kPlainAssets).isTensionEnabled);
    writeFile("LevelConfig.json", "half written");
    engine::dispatch(kLevelBundleDownload, {kDownloaded, false});
    EXPECT_TRUE(bundles.selectLevel(kDownloaded));
    EXPECT_TRUE(loadAssets("{'TensionSequence': 'glow', 'TileViews': [{'ItemKey': 1}]}").isTensionEnabled);
}

TEST_F(BundleManagerTest, ReadsOlderTileViewsAndFallsBackToTheDefaultView) {
    const LevelAssetsData& data = loadAssets(
        "{'TileViews': [{'ItemKey': 1, 'WinAnimation': 'Expand', 'CustomAnimationFileName': 'tall', 'CustomAnimationEffect': 'Blink'}, "
        "{'ItemKey': 2, 'WinAnimation': 'Scale'}], 'MultiplierTileViews': [{'ItemKey': 1, 'CustomAnimationSound': 'zap'}]}");
    const TileViewProperties& wild = data.getTileViewProperties(1);
    EXPECT_EQ(wild.getExpandingTileView().spineAnimationFileName, "tall");
    EXPECT_EQ(wild.getTileView({}).spineAnimationFileName, "");
    EXPECT_EQ(wild.getTileView({}).programmaticAnimation, ProgrammaticAnimationId::Blink);
    EXPECT_EQ(wild.getTileView({.multiplier = 2}).sound, "zap");
    EXPECT_EQ(data.getTileViewProperties(2).getTileView({.multiplier = 2}).programmaticAnimation,
              ProgrammaticAnimationId::Scale);
}

TEST_F(BundleManagerTest, LaysALevelsSoundsAndTimingOverTheDefaults) {
    const LevelAssetsData& data = loadAssets(
        "{'TileViews': [{'ItemKey': 1, 'Properties': {'Default': {'SpineAnimationSound': 'zap'}}}], 'BigWinData': {'BigWin': 8}, "
        "'Sounds': [{'Default': {'reel_stop': 'thud', 'triggers': [{'id': 1, 'sfx': 'first'}, {'id': 1, 'sfx': 'second'}]}}], "
        "'SpinSettingsPerType': {'RegularSpinSettings': {'ReelsSettings': {'speed': 1e30}}, "
        "'FastSpinSettings': {'ReelsSettings': {'speed': 0, 'stopEffect': 'BounceOut'}}}}");
    EXPECT_THAT(takeErrors(), AllOf(SizeIs(2), Each(HasSubstr("ReelsSettings.speed"))));
    EXPECT_THAT(data.preloadSfx, ElementsAre("zap", "first", "thud"));
    EXPECT_EQ(data.bigWinData.highRtp.bigWin, 8);

    const SpinSettingsPerType& game = settings.getGameplaySettings().spinSettings;
    EXPECT_EQ(data.spinSettings.fast.reelSettings.speed, game.fast.reelSettings.speed);
    EXPECT_EQ(data.spinSettings.fast.reelSettings.stopEffect, engine::Easing::BounceOut);
    EXPECT_EQ(data.spinSettings.regular.reelSettings.stopEffect, game.regular.reelSettings.stopEffect);
}

} // namespace
} // namespace zx
