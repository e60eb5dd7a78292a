/*
 * Checks that running the game's patches turns settings under old keys into the ones read now, and
 * drops downloaded module files when the resolution class changes. Both tests prepare settings or
 * files, run the patches more than once in one process, and tell from what is left whether a patch
 * ran again.
 */
#include "app/GamePatchHandler.h"

#include "engine/files/FileSystem.h"
#include "engine/files/Settings.h"
#include "support/EngineTest.h"

namespace zx {
namespace {

using engine::settings;
using GamePatchHandlerTest = testing_support::EngineTest;

TEST_F(GamePatchHandlerTest, CarriesAnOldSaveOverOnce) {
    for (const auto& [key, value] : {std::pair{"nStringCredits", "1500"},
                                     {"nHomeBlueGems", "20"},
                                     {"sUnlockLevels", "11011"},
                                     {"nStars_0", "3"},
                                     {"nStars_1", "2"},
                                     {"nStars_2", "9"},
                                     {"nStars_3", "1"},
                                     {"nStars_4", "many"}})
        settings().setString(key, value);
    settings().setInt("nDailyIndex", 4);

    GamePatchHandler::runAllValidGamePatches();
    EXPECT_EQ(settings().getString("player_credits_key"), "1500");
    EXPECT_EQ(settings().getString("player_gems_key"), "20");
    // Indexes 0, 1 and 3 give 3 + 2 + 1 = 6. The 9 belongs to the index whose digit in
    // sUnlockLevels is 0, and "many" is no number.
    EXPECT_EQ(settings().getString("player_stars_key"), "6");
    EXPECT_EQ(settings().getInt("ConsecutiveDayBonusDayKey"), 4);

    // Credits spent since the first run: copying the old save again would put 1500 back.
    settings().setString("player_credits_key", "7");
    GamePatchHandler::runAllValidGamePatches();
    EXPECT_EQ(settings().getString("player_credits_key"), "7");
}

TEST_F(GamePatchHandlerTest, DropsDownloadsOnceAndOnlyWhenTheResolutionClassHasChanged) {
    const auto survivesLaunchAt = [this](double width) {
        // Written afresh for each launch, so an earlier drop cannot pass for a later one.
        const std::string download = writeFile("ModuleLevelConfig/level3/sheet.png", "x");
        engine::stage().setFrameSize({width, 600});
        GamePatchHandler::runAllValidGamePatches();
        return engine::files().exists(download);
    };
    // The order counts: 1100 is a change only after 1280, and its repeat shows that the new class
    // was remembered.
    EXPECT_TRUE(survivesLaunchAt(1280));
    EXPECT_FALSE(survivesLaunchAt(1100));
    EXPECT_TRUE(survivesLaunchAt(1100));
    EXPECT_FALSE(settings().contains("player_credits_key"));
}

} // namespace
} // namespace zx
