/*
 * Runs promotions from rows of a property list through to the popup, the purchase and the reward,
 * and checks when they may show, what they sell and which artwork they use. openStoreWith fills up
 * the rows, writes them and opens the store; shows then asks for a promotion by name and closes
 * whatever came. Asking for a promotion is answered through recordReward even when nothing shows,
 * so m_rewards counts the answers. The clock is moved by hand to cross session windows and days.
 * The artwork tests serve zip files from the test backend and look at the folders and settings
 * they leave.
 */
#include "core/common/CommonModuleUtils.h"
#include "engine/files/FileSystem.h"
#include "engine/files/PropertyList.h"
#include "engine/files/Settings.h"
#include "moduleinapppurchase/cpp/IAPPromo/IAPPromoArtwork.h"
#include "services/notifications/LocalNotificationHandler.h"
#include "support/StoreTest.h"

#include <fmt/format.h>

namespace zx {
namespace {

using namespace engine;
using testing::ElementsAre;
using Shop = PurchaseShopHandler;

class PromotionTest : public testing_support::StoreTest {
protected:
    // Each row is the usual promotion, but for the columns that it gives.
    void openStoreWith(std::string_view rowsJson) {
        Value rows = json(rowsJson);
        // merge keeps the keys a row already has, so the defaults fill only the gaps. Their limits
        // of 99 are high enough to stay out of the way of tests about something else.
        for (Value& row : rows.list())
            row.map().merge(ValueMap(json(R"({"objectId": "p", "Name": "Deal", "Type": "FirstTime", "Offer": "Price",
                "IAP1": "coins3", "IAP2": "promo_welcome", "LimitDay": 99, "LimitSession": 99})")
                                         .asMap()));
        // The rows must be on disk before the store opens, since opening it is what brings them
        // into use.
        writePropertyList(dataFolder() + "IAPPromo/IAPPromo.plist", ValueMap{{"results", rows}});
        openStore();
    }

    // Whether a popup came; it is closed again.
    bool closeWhatCame() {
        const bool came = popupCount() > 0;
        if (came)
            press("closeButton");
        return came;
    }
    // The default name differs in case from the "Deal" of the usual row, so each test that relies
    // on it also checks that names match whatever their case.
    bool shows(const std::string& name = "DEAL") {
        Shop::showPlacementPromotion(popupLayer(), recordReward(), name);
        return closeWhatCame();
    }
};

TEST_F(PromotionTest, LimitsHoldForASessionWindowAndADay) {
    openStoreWith(R"([{"LimitSession": 2, "LimitSessionTime": 30, "LimitDay": 5}])");
    // Both shows fall in one window of 30 minutes and use up its limit of two. At exactly 30
    // minutes the window still holds; one second later a new one begins.
    EXPECT_TRUE(shows() && shows());
    advanceClock(30 * kSecondsPerMinute);
    EXPECT_FALSE(shows());
    advanceClock(1);
    EXPECT_TRUE(shows() && shows());
    EXPECT_FALSE(shows());
    // Four shows have gone by on this day. Ending the session lifts the window's limit, so a fifth
    // comes, and then the day's limit of five refuses the next until a day has passed.
    dispatch(kPromoLimitSessionEnded);
    EXPECT_TRUE(shows());
    EXPECT_FALSE(shows());
    advanceClock(kSecondsPerDay);
    EXPECT_TRUE(shows());
    // Nine requests give nine answers: the refused ones answer with kNothing too, so a caller is
    // not left waiting.
    EXPECT_THAT(m_rewards, testing::AllOf(testing::SizeIs(9), testing::Each(kNothing)));
}

TEST_F(PromotionTest, SomeNeverShowAndStillAnswer) {
    openStoreWith(R"([{"Name": "a", "LimitDay": 0}, {"Name": "b", "LimitSession": -1}, {"Name": "c", "IAP1": "gems1"},
                      {"Name": "d", "Offer": "other"}, {"Name": "e", "Type": "LowCoins"}])");
    // Each name fails for a reason of its own: a day limit of zero, a negative session limit,
    // gems1 paired with the coin promotion, an unknown offer, a low-coins type that a placement
    // does not show, and for "f" no row at all.
    for (const char* name : {"a", "b", "c", "d", "e", "f"})
        EXPECT_FALSE(shows(name)) << name;
    EXPECT_EQ(m_rewards.size(), 6);
}

TEST_F(PromotionTest, ACountdownStartsOnceOnEachActiveDayAndKeepsOthersOut) {
    openStoreWith(R"([{"Timer": 60, "DaysPostInstall": 2, "Repeat": 3, "RepeatEnd": 7},
                      {"Name": "Other", "objectId": "o", "Timer": 60, "RepeatEnd": 99}])");
    advanceClock(1);
    std::vector<int> days;
    // Starting at day 2 and repeating every 3 days gives 2, 5 and 8, and the end at 7 cuts off the
    // last. The two advances in a round add up to one whole day.
    for (int day = 0; day < 10; ++day) {
        if (Shop::canShowPlacementPromotion("Deal")) {
            days.push_back(day);
            // Other has a schedule of its own, but must wait while Deal's countdown runs.
            EXPECT_FALSE(Shop::canShowPlacementPromotion("Other"));
        }
        advanceClock(kSecondsPerHour);
        // No popup is shown in this test, yet an hour later the offer is over for the day: having
        // been able to show is enough for the countdown to run out.
        EXPECT_FALSE(Shop::canShowPlacementPromotion("Deal")) << day;
        advanceClock(kSecondsPerDay - kSecondsPerHour);
    }
    EXPECT_THAT(days, ElementsAre(2, 5));
}

TEST_F(PromotionTest, AnEndlessScheduleQueuesOnlyItsNextReminders) {
    openStoreWith(R"([{"Notification": "Come back", "Repeat": 2, "RepeatEnd": 2147483647}])");
    const auto& queue = LocalNotificationHandler::getQueue();
    // Steps of two days up to the largest int would mean about a billion reminders, so the queue
    // stops at 30. The first is for day 2, two days from now, and not for today.
    ASSERT_EQ(queue.size(), 30);
    EXPECT_EQ(queue.front().key, "PROMOTION_NOTIFICATION_KEY_p_2");
    EXPECT_EQ(queue.front().delay, 2 * kSecondsPerDay);
}

TEST_F(PromotionTest, OnlyLostSpinsOnALowBalanceAreCounted) {
    openStoreWith(R"([{"Type": "lowcoins", "LowCoinsValue": 500, "NumberOfSpinsToSkip": 2}])");
    std::string shown;
    // The limit of 500 counts as low, so the second spin shows the popup. Two low spins are then
    // skipped, the 0 and the first 10, and the last 10 shows it again. The two spins at 501 in
    // between do not count; otherwise the first 10 would already have shown it.
    for (const int credits : {501, 500, 0, 501, 501, 10, 10}) {
        Shop::endOfSpinNoWin(popupLayer(), credits, recordReward());
        shown += closeWhatCame() ? 'x' : '.';
    }
    EXPECT_EQ(shown, ".x....x");
}

TEST_F(PromotionTest, ThePopupOffersTheBetterPackAndLeavesNoSearchPathBehind) {
    openStoreWith(R"([{"Offer": "COINS", "IAP1": "coins1", "IAP2": "promo_refill"}])");
    const auto paths = files().searchPaths();
    Shop::showPlacementPromotion(popupLayer(), recordReward(), "Deal");
    // The offer shows the amount of promo_refill, with the 2,000,000 coins for comparison. The row
    // gives no Timer, so the countdown's background stays hidden.
    EXPECT_EQ(textOf("offerType2/txtCoinsAmount"), "6,000,000");
    EXPECT_EQ(textOf("txtActualCoins"), "2,000,000");
    EXPECT_FALSE(scene().find("timerBg")->isShown());

    press("buyNowButton");
    pay("promo_refill");
    press("collectButton");
    EXPECT_THAT(m_rewards, ElementsAre(Reward{Currency::Coins, 6'000'000}));
    // The popup may add folders to the search paths for its artwork; once it has gone the paths
    // must be as before, or later lookups could find its pictures.
    EXPECT_EQ(files().searchPaths(), paths);
}

TEST_F(PromotionTest, NothingIsBoughtWhileThePopupLeaves) {
    openStoreWith("[{}]");
    Shop::showPlacementPromotion(popupLayer(), recordReward(), "Deal");
    wait(1);
    pressBack();
    // The popup is still in the scene while it leaves, so its button can be found and tapped. The
    // tap must send no purchase, and the closing gives the single answer.
    tap(scene().find("buyNowButton"));
    wait(1);
    EXPECT_TRUE(phone().sent("purchaseProduct").empty());
    EXPECT_THAT(m_rewards, ElementsAre(kNothing));
}

TEST_F(PromotionTest, OnlyASafePackageOfALivePromotionIsKept) {
    backend().setDownload("good.zip", makeZip({{"bg/title.png", "art"}}));
    backend().setDownload("evil.zip", makeZip({{"../evil.png", "art"}}));
    // The same package is given for all three sizes, so the result does not hang on the window
    // size of the test. Doubled braces are fmt's way of writing a plain one.
    const auto row = [](const std::string& id, const std::string& name, const std::string& file) {
        const std::string url = R"({"url": "http://backend.zunovexa.test/downloads/)" + file + R"(.zip"})";
        return fmt::format(R"({{"objectId": "{0}", "Name": "{1}", "updatedAt": "v1",
            "Assets_HDR": {2}, "Assets_HD": {2}, "Assets_SD": {2}}})",
                           id, name, url);
    };
    // "a" and "A" are the same name but for case, so the later row takes the place of the first.
    // The third row's name climbs a folder, and the fourth has a plain name but a package whose
    // entry climbs.
    openStoreWith(fmt::format("[{}, {}, {}, {}]", row("replaced", "a", "good"), row("good", "A", "good"),
                              row("climbs", "../b", "good"), row("evil", "c", "evil")));
    step();
    takeErrors();

    EXPECT_EQ(files().read(dataFolder() + "IAPPromo/A/bg/title.png"), "art");
    // From the folder of "c", the entry ../evil.png would land here, directly in IAPPromo.
    EXPECT_FALSE(files().exists(dataFolder() + "IAPPromo/evil.png"));
    // The update time is recorded for the kept package alone. A time recorded for one of the
    // others would mark as fetched what was not kept.
    for (const std::string id : {"replaced", "good", "climbs", "evil"})
        EXPECT_EQ(settings().contains("IAPPromoUpdateTimeString" + id), id == "good") << id;
}

// Art fetched at another window size, or before sizes were recorded, is looked for in that size's folder: it is fetched
// again, and the shipped art serves until this size's has come.
TEST_F(PromotionTest, ArtworkOfAnotherResolutionIsFetchedAgainAndTheShippedOneServesMeanwhile) {
    backend().setDownload("art.zip", makeZip({{"HDR/title.png", "art"}, {"SpecialOfferLayoutLayer.csb", "{}"}}));
    const IAPPromoModel model{.m_objectId = "p",
                              .m_name = "Deal",
                              .m_assetsUrl = "http://backend.zunovexa.test/downloads/art.zip",
                              .m_updatedAt = "v1"};
    const std::string folder = dataFolder() + "IAPPromo/Deal/";
    // The order matters, since a search path is tried from the front: the folder for the size
    // comes before the package's own folder.
    const std::vector<std::string> downloaded{folder + "HDR/", folder};
    const std::vector<std::string> shipped{"ModuleInappPurchaseResources/IAPPromoCommon/",
                                           "ModuleInappPurchaseResources/HDR/IAPPromoUI/"};
    {
        // The scope ends this object before the loop, so the later ones depend on what is left in
        // the settings and on disk.
        const IAPPromoArtwork first(model);
        step();
        EXPECT_EQ(first.getPromotionSearchPaths(), downloaded);
    }
    for (const char* recorded : {"SD", ""}) {
        SCOPED_TRACE(recorded);
        settings().setString("IAPPromoResolutionp", recorded);
        const std::size_t requests = backend().requests("art.zip").size();
        const IAPPromoArtwork again(model);
        // Creating the object starts the fetch, but its reply needs a step. Until then the shipped
        // folders are given, although the old files are of the same promotion.
        EXPECT_EQ(again.getPromotionSearchPaths(), shipped);
        step();
        EXPECT_EQ(again.getPromotionSearchPaths(), downloaded);
        EXPECT_EQ(settings().getString("IAPPromoResolutionp"), "HDR");
        EXPECT_EQ(backend().requests("art.zip").size(), requests + 1);
    }
    // Once this size's has come, it is not fetched again.
    const std::size_t requests = backend().requests("art.zip").size();
    // No step comes before this question: the downloaded folders must be given at once, and the
    // number of requests must not rise.
    EXPECT_EQ(IAPPromoArtwork(model).getPromotionSearchPaths(), downloaded);
    EXPECT_EQ(backend().requests("art.zip").size(), requests);
}

} // namespace
} // namespace zx
