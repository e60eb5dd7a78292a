/*
 * Takes BundleManager through selecting levels, most of them from files that the tests write. The
 * fixture acts as the level catalogue and reports level 7 as downloaded; install writes that
 * level's files and announces the download, and selectLevel then reads them into the level, asset
 * and bonus managers. The last event is kept by name, which tells a selection from each kind of
 * refusal. A refused level must leave no data behind and the current level in place.
 */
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
    // One tile view is enough for a level to open, while an empty list is refused. The text uses
    // single quotes and passes through json before it is written.
    static constexpr const char* kPlainAssets = "{'TileViews': [{'ItemKey': 1}]}";

    void SetUp() override {
        ConfigurationStorageHandler::initialize();
        bundles.setLevelCatalogue(this);
        for (const auto event : {kLevelSelected, kLevelNotReady, kUnsupportedLevelSelected})
            m_subscriptions += engine::listen(event, 1, [this, event] { lastEvent = event.name; });
        // This event carries an int, so it needs a listener with a parameter and cannot join the
        // loop above.
        m_subscriptions += engine::listen(kLevelFailedToOpen, 1, [this](int) { lastEvent = kLevelFailedToOpen.name; });
    }

    // The flag is read at each call, so a test can set it after the files are installed.
    LevelListing describeLevel(int level) const override {
        return {.isLocal = level != kDownloaded, .needsDownload = needsDownload, .downloadFolder = dataFolder()};
    }

    // The files go first and the event last, because a level's files are read afresh only after a
    // download is reported as successful.
    void install(const std::string& definition, const std::string& assetsText) {
        writeFile("LevelConfig.json", definition);
        writeFile("LevelAssetsConfig.json", json(assetsText));
        engine::dispatch(kLevelBundleDownload, {kDownloaded, true});
    }

    // Throws when the level is refused, since there is then no data to refer to; the message
    // carries the first logged error.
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
    // Declared last and so destroyed first: the listeners write to lastEvent and must be gone
    // before it is.
    engine::Subscriptions m_subscriptions;
};

TEST_F(BundleManagerTest, SelectsALevelAndSwapsItsSearchPaths) {
    const auto before = engine::files().searchPaths();
    // Level 2 must leave no paths behind, and selecting level 0 again must not add its paths
    // twice.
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
    // Gives the player a current level, 1, which each refusal below must leave alone.
    ASSERT_TRUE(bundles.selectLevel(1));
    // A level that needs a newer engine is refused without an error in the log; the other refusals
    // log one. The last case splices a second key into the rows, so that Free has two entries
    // where the list before it has three.
    const struct {
        std::string definition, assets, event;
        bool isLogged;
    } cases[] = {
        {R"({"MinEngineVersion": "99.0", "Format": "new"})", kPlainAssets, "UNSUPPORTED_LEVEL_SELECTED", false},
        {"{", kPlainAssets, "LEVEL_FAILED_TO_OPEN", true},
        {Definition().text(), "{'TileViews': []}", "LEVEL_FAILED_TO_OPEN", true},
        {Definition().text(), "[", "LEVEL_FAILED_TO_OPEN", true},
        {Definition{.rows = "[3, 3, 3], 'Free': [3, 3]", .lines = ""}.text(), kPlainAssets, "LEVEL_FAILED_TO_OPEN",
         true},
    };
    for (const auto& bad : cases) {
        install(bad.definition, bad.assets);
        EXPECT_FALSE(bundles.selectLevel(kDownloaded));
        EXPECT_EQ(lastEvent, bad.event);
        EXPECT_EQ(!takeErrors().empty(), bad.isLogged);
        // Neither manager may keep the level, even where the definition was good and only the
        // assets failed.
        EXPECT_FALSE(levels.isLevelDataLoaded(kDownloaded) || assets.isLevelAssetDataLoaded(kDownloaded));
    }

    // The files are good this time, so the download flag alone causes the refusal, with an event
    // of its own.
    install(Definition().text(), kPlainAssets);
    needsDownload = true;
    EXPECT_FALSE(bundles.selectLevel(kDownloaded));
    EXPECT_EQ(lastEvent, "LEVEL_NOT_READY");
    EXPECT_EQ(player.getCurrentLevel(), 1);
}

// A bonus game's prizes may come from a download too. One that is missing or makes no sense keeps its level shut, with
// one line that names the file and the key, where a trigger would otherwise pay nothing.
TEST_F(BundleManagerTest, ABonusGameThatMakesNoSenseKeepsItsLevelShut) {
    // Sixteen prizes, the exact number a wheel takes. The cases below add text around the list:
    // "[-" turns the first prize into -100, and "[8, " makes seventeen of them.
    const std::string wheel = "100, 8, 20, 10, 30, 5, 15, 10, 50, 8, 20, 10, 25, 5, 12, 8";
    // Two boards of twelve values each; the first board alone is refused below. A pair of -1 is
    // accepted here, while -2 is not.
    const std::string cards = "[-1, -1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6], [7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12]";
    const std::string negativeWheel = "-100, -8, -20, -10, -30, -5, -15, -10, -50, -8, -20, -10, -25, -5, -12, -8";
    const struct {
        std::string game, file, error;
    } cases[] = {
        {"WheelSpin", "", "WheelSpin.json: no such file"},
        {"WheelSpin", "{'BetMultipliers': [100, 8, 20", "WheelSpin.json: line 1"},
        {"WheelSpin", "{'BetMultipliers': [-" + wheel + "]}", "WheelSpin.json: BetMultipliers[0]: must be from 0"},
        // Every value is wrong, and the first tells it.
        {"WheelSpin", "{'BetMultipliers': [" + negativeWheel + "]}", "BetMultipliers[0]: must be from 0"},
        {"WheelSpin", "{'BetMultipliers': [" + wheel + ", 'x']}", "BetMultipliers[16]: expected a number"},
        {"WheelSpin", "{'BetMultipliers': [8, " + wheel + "]}", "BetMultipliers: needs 16 values"},
        {"WheelSpin", "{'BetMultipliers': [8, 20]}", "BetMultipliers: needs at least 16 values"},
        {"WheelSpin", "{'Multipliers': [" + wheel + "]}", "WheelSpin.json: BetMultipliers"},
        {"PickAnObject", "{'BetMultipliers': [2, 4, 6, 8]}", "PickAnObject.json: BetMultipliers: needs at least 5"},
        {"ZuruRavo", "{'BonusValues': [[-1, 2, 2], [2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7]]}", "BonusValues[0]: needs 12"},
        {"ZuruRavo", "{'BonusValues': [[1, 1, -2, 3, 4, 5, 6, 7, 8, 9, 10, 11]]}",
         "BonusValues[0][2]: must be above 0"},
        {"ZuruRavo", "{'BonusValues': [[-1, -1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6]]}", "BonusValues: needs boards"},
    };
    for (const auto& [game, file, error] : cases) {
        SCOPED_TRACE(file);
        // Swaps the bonus game named in the definition, so that the level asks for the file of
        // this case.
        install(withPiece(Definition().text(), "'PickAnObject'", "'" + game + "'"), kPlainAssets);
        // A case without text deletes the file, so that one left from before cannot hide its
        // absence.
        if (file.empty())
            engine::files().removeFile(dataFolder() + game + ".json");
        else
            writeFile(game + ".json", json(file));
        EXPECT_FALSE(bundles.selectLevel(kDownloaded));
        EXPECT_EQ(lastEvent, "LEVEL_FAILED_TO_OPEN");
        // ElementsAre with a single matcher also demands that exactly one line was logged, even
        // when all sixteen values are wrong.
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr(error)));
        EXPECT_FALSE(levels.isLevelDataLoaded(kDownloaded));
        EXPECT_THAT(bonusGames.getWheelSpinAmounts(kDownloaded, 1), IsEmpty());
    }

    // Replaces the four prizes that the PickAnObject case left on disk, which would be refused
    // again.
    writeBonusGame();
    writeFile("WheelSpin.json", json("{'BetMultipliers': [" + wheel + "]}"));
    writeFile("ZuruRavo.json", json("{'BonusValues': [" + cards + "]}"));
    // PickAnObject goes last because the checks below expect its prizes to be held, and those of
    // the wheel from the first turn to be gone.
    for (const std::string game : {"WheelSpin", "ZuruRavo", "PickAnObject"}) {
        install(withPiece(Definition().text(), "'PickAnObject'", "'" + game + "'"), kPlainAssets);
        EXPECT_TRUE(bundles.selectLevel(kDownloaded)) << game;
    }
    EXPECT_THAT(bonusGames.getPickAnObjectData(kDownloaded), ElementsAre(2, 4, 6, 8, 10));
    EXPECT_THAT(bonusGames.getWheelSpinAmounts(kDownloaded, 1), IsEmpty());
}

TEST_F(BundleManagerTest, FilesAreReadAgainOnlyAfterASuccessfulDownload) {
    EXPECT_FALSE(loadAssets(kPlainAssets).isTensionEnabled);
    // The broken text must not be read: after a failed download the level already loaded stays in
    // use and can still be selected.
    writeFile("LevelConfig.json", "half written");
    engine::dispatch(kLevelBundleDownload, {kDownloaded, false});
    EXPECT_TRUE(bundles.selectLevel(kDownloaded));
    // Good files and a reported success replace the loaded assets, and only now does the tension
    // setting show.
    EXPECT_TRUE(loadAssets("{'TensionSequence': 'glow', 'TileViews': [{'ItemKey': 1}]}").isTensionEnabled);
}

TEST_F(BundleManagerTest, ReadsOlderTileViewsAndFallsBackToTheDefaultView) {
    // In the older form the animation stands beside ItemKey. With 'Expand' the file 'tall' goes to
    // the expanding view alone, while the ordinary view takes the Blink effect.
    const LevelAssetsData& data = loadAssets(
        "{'TileViews': [{'ItemKey': 1, 'WinAnimation': 'Expand', 'CustomAnimationFileName': 'tall', 'CustomAnimationEffect': 'Blink'}, "
        "{'ItemKey': 2, 'WinAnimation': 'Scale'}], 'MultiplierTileViews': [{'ItemKey': 1, 'CustomAnimationSound': 'zap'}]}");
    const TileViewProperties& wild = data.getTileViewProperties(1);
    EXPECT_EQ(wild.getExpandingTileView().spineAnimationFileName, "tall");
    EXPECT_EQ(wild.getTileView({}).spineAnimationFileName, "");
    EXPECT_EQ(wild.getTileView({}).programmaticAnimation, ProgrammaticAnimationId::Blink);
    // The multiplier list gives key 1 a view of its own; key 2 has none there and falls back to
    // its default view.
    EXPECT_EQ(wild.getTileView({.multiplier = 2}).sound, "zap");
    EXPECT_EQ(data.getTileViewProperties(2).getTileView({.multiplier = 2}).programmaticAnimation,
              ProgrammaticAnimationId::Scale);
}

TEST_F(BundleManagerTest, LaysALevelsSoundsAndTimingOverTheDefaults) {
    // Two triggers share id 1 and the first wins, so 'second' is not preloaded. Speeds of 1e30 and
    // 0, times of 1e9 and a delay of -1 are all refused as settings.
    const LevelAssetsData& data = loadAssets(
        "{'TileViews': [{'ItemKey': 1, 'Properties': {'Default': {'SpineAnimationSound': 'zap'}}}], 'BigWinData': {'BigWin': 8}, "
        "'Sounds': [{'Default': {'reel_stop': 'thud', 'triggers': [{'id': 1, 'sfx': 'first'}, {'id': 1, 'sfx': 'second'}]}}], "
        "'SpinSettingsPerType': {'RegularSpinSettings': {'ReelsSettings': {'speed': 1e30, 'timeToStop': 1e9}, "
        "'DelayBeforeFirstReelStopping': 1e9, 'DelayBetweenEachReelStopping': -1}, "
        "'FastSpinSettings': {'ReelsSettings': {'speed': 0, 'stopEffect': 'BounceOut'}}}}");
    // Reels that would never land, or land only after hours: each value is mended, and one line tells the first.
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("LevelAssetsConfig.json: SpinSettingsPerType.")));
    EXPECT_THAT(data.preloadSfx, ElementsAre("zap", "first", "thud"));
    EXPECT_EQ(data.bigWinData.highRtp.bigWin, 8);

    const SpinSettingsPerType& game = settings.getGameplaySettings().spinSettings;
    // Values are mended one by one: the fast speed comes from the game's settings while the
    // BounceOut beside it is kept. A field that the level does not name, such as the regular
    // stopEffect, is taken from the game's settings too.
    EXPECT_EQ(data.spinSettings.fast.reelSettings.speed, game.fast.reelSettings.speed);
    EXPECT_EQ(data.spinSettings.fast.reelSettings.stopEffect, engine::Easing::BounceOut);
    EXPECT_EQ(data.spinSettings.regular.reelSettings.stopEffect, game.regular.reelSettings.stopEffect);
    EXPECT_EQ(data.spinSettings.regular.reelSettings.timeToStop, game.regular.reelSettings.timeToStop);
    EXPECT_EQ(data.spinSettings.regular.delayBeforeFirstReelStopping, game.regular.delayBeforeFirstReelStopping);
    EXPECT_EQ(data.spinSettings.regular.delayBetweenEachReelStopping, game.regular.delayBetweenEachReelStopping);
}

} // namespace
} // namespace zx
