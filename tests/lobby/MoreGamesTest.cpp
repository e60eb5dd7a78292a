/*
 * Feeds the more-games list from a cached property list and the phone's installation reply, then
 * checks what the list, the banner and the cards make of it. A test usually begins with startWith,
 * which writes the cache before initialize and then answers the phone's status question. A
 * download replaces the cached copy, but its games enter the list with a later foreground
 * notification and a second status reply. Taps are judged by the addresses that the recorded phone
 * was asked to open.
 */
#include "core/common/AppEvents.h"
#include "core/config/GameCommonSettings.h"
#include "engine/files/FileSystem.h"
#include "engine/files/PropertyList.h"
#include "engine/files/Settings.h"
#include "services/moregames/MoreGameButton.h"
#include "services/moregames/MoreGamesBanner.h"
#include "services/moregames/MoreGamesHandler.h"
#include "support/ModuleTest.h"

namespace {

using namespace zx;
using namespace engine;
using Detection = InstallationDetectionHandler;

class MoreGamesTest : public testing_support::ModuleTest {
protected:
    std::string cacheFile() const { return Detection::getOutputResourcePath() + "Config-android.plist"; }
    // The cache has to be written before initialize, which starts from it. The list must still be
    // empty at that point: games appear once the phone has said which are installed.
    void startWith(std::string_view games, std::string_view status) {
        writePropertyList(cacheFile(), ValueMap{{"showMoreGames", true}, {"list", json(games)}});
        Detection::initialize();
        EXPECT_TRUE(MoreGamesHandler::getMoreGamesData().empty());
        phone().reply("checkAllGamesInstalledStatus", json(status));
    }
    static void download() {
        dispatch(kCommonSettingsLoaded);
        step();
    }
    // Joins the names in list order, so that one comparison checks both the choice of games and
    // their order. The tests use one-letter names for this.
    static std::string listedPackages() {
        std::string names;
        for (const Value& game : MoreGamesHandler::getMoreGamesData())
            names += game["kGameUrlScheme"].asString();
        return names;
    }

    static constexpr const char* kOneGame = R"([{"kGameUrlScheme": "a", "kMoreGame": true}])";
};

TEST_F(MoreGamesTest, ListsMissingGamesFirstAndNeverThisOne) {
    startWith(R"([{"kGameUrlScheme": "a", "kMoreGame": true, "kGameSortOrder": 5},
                  {"kGameUrlScheme": "b", "kMoreGame": true, "kGameSortOrder": 9},
                  {"kGameUrlScheme": "c", "kMoreGame": true, "kGameSortOrder": 7},
                  {"kGameUrlScheme": "self", "kMoreGame": true}, {"kGameUrlScheme": "hidden"},
                  {"kGameUrlScheme": "unanswered", "kMoreGame": true}])",
              R"({"a": {}, "b": {"kIsInstalled": true}, "c": {}, "self": {"kIsCurrentGame": true}, "hidden": {}})");
    // Games that are not installed come first, by falling sort order: c with 7, then a with 5. The
    // installed b comes last although its 9 is the highest. Left out are the running game,
    // "hidden" without kMoreGame, and "unanswered", which the phone's reply does not mention.
    EXPECT_EQ(listedPackages(), "cab");
    EXPECT_TRUE(MoreGamesHandler::isGameInstalled("b"));
    EXPECT_FALSE(MoreGamesHandler::isGameInstalled("self"));
}

TEST_F(MoreGamesTest, TrustsNeitherFileNamesNorIndexes) {
    startWith(R"([{"kGameUrlScheme": "a", "kMoreGame": true, "kGameIconFile": "../x.png", "kGameBannerFile": "a\\b"}])",
              R"({"a": {}})");
    // Index 0 exists, but its icon name climbs a folder and its banner name holds a backslash; -1
    // and 1 lie outside the list of one. Joining both paths lets one comparison show that each is
    // empty.
    for (const int index : {-1, 0, 1})
        EXPECT_EQ(MoreGamesHandler::getImagePathForIndex(index) + MoreGamesHandler::getBannerImagePathForIndex(index),
                  "");
    // Without a usable picture there is no banner at all, so callers must be ready for null.
    EXPECT_EQ(MoreGamesBanner::create({640, 100}), nullptr);
    MoreGamesHandler::performInstallAction(1);
    MoreGamesHandler::performPlayAction(-1);
    EXPECT_TRUE(phone().openedUrls.empty());
    EXPECT_TRUE(phone().sent("launchApp").empty());
}

TEST_F(MoreGamesTest, ADownloadAppliesAtTheNextRefreshAndBringsABanner) {
    startWith(kOneGame, R"({"a": {}})");
    download();
    // The download has arrived, yet the list keeps the old game until the notification and the
    // status reply below.
    EXPECT_EQ(listedPackages(), "a");
    dispatch(kMoreGamesForegroundNotification);
    phone().reply("checkAllGamesInstalledStatus", json(R"({"com.example.zunovexa.jewels": {}})"));

    MoreGamesBanner* banner = MoreGamesBanner::create({640, 100});
    ASSERT_NE(banner, nullptr);
    int timeouts = 0;
    banner->showWithTimeout(&scene(), [&] { ++timeouts; });
    tap(banner->find("moreGamesBannerButton"));
    EXPECT_EQ(phone().openedUrls, std::vector<std::string>{"https://store.example.com/zunovexa-jewels"});
    // The tap opened the store but did not end the banner's time: the timeout still comes, once,
    // and takes the banner off the scene.
    wait(9);
    EXPECT_EQ(timeouts, 1);
    EXPECT_TRUE(scene().children().empty());
}

TEST_F(MoreGamesTest, ACardNeverOpensTheGameThatHasTakenItsPlace) {
    startWith(R"([{"kGameUrlScheme": "a", "kMoreGame": true, "kGameStoreUrl": "https://example.com/a"}])",
              R"({"a": {}})");
    MoreGameButton* card = MoreGameButton::create(0, "lobby-sky.png");
    ASSERT_NE(card, nullptr);
    card->setPosition({800, 600});
    scene().addChild(card);
    tap(card->find("InstallButton"));

    // Index 0 now belongs to another game. The card was built for "a", so its second tap opens
    // nothing and the list of opened addresses keeps its single entry.
    download();
    dispatch(kMoreGamesForegroundNotification);
    phone().reply("checkAllGamesInstalledStatus", json(R"({"com.example.zunovexa.jewels": {}})"));
    tap(card->find("InstallButton"));
    EXPECT_EQ(phone().openedUrls, std::vector<std::string>{"https://example.com/a"});
}

// Pictures fetched at another window size, or before sizes were recorded, would show at that size: none shows until
// this size's have come.
TEST_F(MoreGamesTest, PicturesOfAnotherResolutionShowOnlyOnceThisOnesHaveCome) {
    startWith(kOneGame, R"({"a": {}})");
    download();
    dispatch(kMoreGamesForegroundNotification);
    phone().reply("checkAllGamesInstalledStatus", json(R"({"com.example.zunovexa.jewels": {}})"));
    const std::string icon = MoreGamesHandler::getImagePathForIndex(0);
    ASSERT_TRUE(files().exists(icon));
    for (const char* recorded : {"SD", ""}) {
        SCOPED_TRACE(recorded);
        settings().setString("MoreGamesResolution", recorded);
        // Nothing but the recorded size has changed since the path was last given, and that is
        // enough to withhold both the icon and the banner.
        EXPECT_EQ(MoreGamesHandler::getImagePathForIndex(0), "");
        EXPECT_EQ(MoreGamesBanner::create({640, 100}), nullptr);
        // Fetching again restores the same path without another refresh, because the list of games
        // is still the same.
        download();
        EXPECT_EQ(MoreGamesHandler::getImagePathForIndex(0), icon);
        EXPECT_NE(MoreGamesBanner::create({640, 100}), nullptr);
    }
}

TEST_F(MoreGamesTest, ABadDownloadLeavesTheGoodCopy) {
    startWith(kOneGame, R"({"a": {}})");
    const auto good = files().read(cacheFile());
    // The reply is well formed but its list is empty. It must not replace the cached file, which
    // is compared whole, and the one game must still be counted.
    backend().setDownload("moregames/Config-android.plist", "<plist><dict><key>list</key><array/></dict></plist>");
    download();
    EXPECT_EQ(files().read(cacheFile()), good);
    EXPECT_EQ(Detection::getTotalNumberOfGame(), 1);
}

TEST_F(MoreGamesTest, TheTwoDownloadsShareThreeRetries) {
    Detection::initialize();
    backend().setFault(backend::Fault::Missing, "moregames");
    download();
    wait(30);
    // Two first requests and three retries between them make five; three retries for each download
    // would make eight.
    EXPECT_EQ(backend().requests("moregames").size(), 5u);
}

} // namespace
