/*
 * Plays advertisements against a recorded phone: the test reports what is cached, asks for an ad
 * and sends the close in the phone's name. start must follow any setRows, because the rows are in
 * place before the handler is initialized, and it ends with fill, which marks ads as cached.
 * Covered are the choice of network, the limits by session and day, banners, the overlay shown
 * with an ad, and AdWait, which ties an ad to the screen that waits for it. The last tests cover
 * the free coins popup and the sum of offer wall rewards.
 */
#include "core/common/AppEvents.h"
#include "core/common/CommonModuleUtils.h"
#include "engine/ui/Label.h"
#include "lobby/popups/FreeCoinsPopup.h"
#include "monetisation/ads/AdWait.h"
#include "monetisation/ads/AdsHandler.h"
#include "slotengine/player/GameSettingsManager.h"
#include "slotengine/player/PlayerProgressManager.h"
#include "support/StoreTest.h"

namespace zx {
namespace {

using namespace engine;

class AdsTest : public testing_support::StoreTest {
protected:
    struct Game : IAdsEngineDelegate {
        bool isPayingUser() const override { return isPaying; }
        // Asked anew each time, since the layer changes with the scene and the loading scene has
        // none.
        Node* getPopupLayer() const override { return ViewManager::getPopupLayer(); }
        bool isPaying = false;
    };

    void start() {
        AdsHandler::initializeAds(m_game);
        step();
        fill();
    }
    // Shown ads are used up, so a test that needs more of them calls this again.
    void fill() {
        phone().reply("setAdsCacheStatus", json(R"({"FyberVideo": true, "VungleVideo": true, "AdColonyVideo": true,
            "FyberOfferWall": true, "AdMobBanner": {"cached": true, "width": 320, "height": 50}})"));
    }
    void openFreeCoins() {
        popupLayer()->addChild(FreeCoinsPopup::create(m_player, [this] { ++m_closes; }));
    }

    std::shared_ptr<Game> m_game = std::make_shared<Game>();
    // Declared before m_player, which is built from it; members are made in the order of their
    // declaration.
    GameSettingsManager m_settings{"data/GameSettings.json"};
    PlayerProgressManager m_player{m_settings, nullptr, false};
    int m_closes = 0;
};

TEST_F(AdsTest, NetworksAreUsedUpInOrderOfPriority) {
    setRows("Videos", R"([{"Network": "Fyber", "all": 5}, {"Network": "AdColony", "all": 1, "Android": 0},
                          {"Network": "VUNGLE", "all": 0, "Android": 2}, {"Network": "Unknown", "all": 1}])");
    start();
    // The Android column goes before "all". Vungle's 2 comes before Fyber's 5, AdColony's 0 takes
    // it out although it is cached, and the unknown network is passed over. Names match whatever
    // their case, and each network serves once, as its cached ad is then gone.
    std::vector<std::string> asked;
    while (AdsHandler::showVideoAd({}))
        asked.push_back(phone().sent("showVideoAd").back()["network"].asString());
    EXPECT_THAT(asked, testing::ElementsAre("vungle", "fyber"));

    // Two ads were asked for, but there is one overlay. With no close from the phone it goes by
    // itself after its time.
    EXPECT_EQ(popupCount(), 1);
    wait(5.1);
    EXPECT_EQ(popupCount(), 0);
}

// The ad itself takes the game to the background, which its overlay outlives; the close takes it away.
TEST_F(AdsTest, TheOverlayOfAnAdGoesWithItsClose) {
    start();
    ASSERT_TRUE(AdsHandler::showVideoAd({}));
    dispatch(kAppComesBackground);
    step();
    EXPECT_EQ(popupCount(), 1);
    phone().reply("videoAdClosedCallback");
    step();
    EXPECT_EQ(popupCount(), 0);
}

TEST_F(AdsTest, ACloseCallsBackOnceOnTheNextStepEvenWithoutAPopupLayer) {
    start();
    ViewManager::showScene(create<AppScene>(SceneKind::Loading));
    step();
    ASSERT_TRUE(AdsHandler::showVideoAd([this] { ++m_closes; }));
    phone().reply("videoAdClosedCallback");
    phone().reply("videoAdClosedCallback");
    // The close is not passed on from within the phone's reply but at the next step, and the two
    // replies before that step count as one.
    EXPECT_EQ(m_closes, 0);
    step();
    // The callback has been used, so a further close has nobody to tell.
    phone().reply("videoAdClosedCallback");
    step();
    EXPECT_EQ(m_closes, 1);
}

TEST_F(AdsTest, LimitsAreCountsForASessionAndADay) {
    setRows("AdLimit", R"([{"Type": "Placement Ads", "DaysWait": 1, "LimitSession": 2, "LimitDay": 3},
                           {"Type": "Offer Wall", "LimitSession": -1, "LimitDay": -1}])");
    start();
    const auto showAll = [] {
        int shown = 0;
        // Shows until refused and then ends the session, so that each call begins a new session on
        // the same day.
        for (; AdsHandler::isPlacementAdsValidForDayLimit(); ++shown)
            AdsHandler::recordPlacementAdsForDayLimit();
        dispatch(kAdsLimitSessionEnded);
        return shown;
    };
    EXPECT_EQ(showAll(), 0);
    advanceClock(kSecondsPerDay);
    // The day of waiting is over. A session allows two and the day three, so the sessions give 2,
    // 1 and 0. The braces guarantee that the calls run from left to right.
    EXPECT_THAT((std::array{showAll(), showAll(), showAll()}), testing::ElementsAre(2, 1, 0));
    advanceClock(kSecondsPerDay);
    EXPECT_EQ(showAll(), 2);
    // A limit of -1 does not mean unlimited: it allows none.
    EXPECT_FALSE(AdsHandler::isOfferWallValidForDayLimit());
}

TEST_F(AdsTest, BannersWaitTheirDaysAndSparePayingPlayers) {
    setRows("AdLimit", R"([{"Type": "Banner Ads", "DaysWait": 2}])");
    start();
    // One second short of two full days the banner is still refused, which shows as a height of 0.
    advanceClock(2 * kSecondsPerDay - 1);
    EXPECT_EQ(AdsHandler::showBannerAd().height, 0);
    advanceClock(1);
    EXPECT_EQ(AdsHandler::showBannerAd().height, 50);
    m_game->isPaying = true;
    EXPECT_EQ(AdsHandler::showBannerAd().height, 0);
    // Just the one allowed banner reached the phone; the refusals ended before any request.
    EXPECT_EQ(phone().sent("showBannerAd").size(), 1);
}

// A screen hears of its ad once: of the close while it waits, or else of the wait's end at its time, with a word when
// the player asked for the ad. A background ends nothing, and what closes later, or after the wait's owner, is dropped.
TEST_F(AdsTest, AWaitedAdIsHeardOnceAndOnlyInItsTime) {
    struct Case {
        const char* name;
        AdKind kind;
        bool isAsked;
        bool background;
        // Of game time before the close; none for an ad that never closes.
        std::optional<double> closesAfter;
        bool ownerStays;
        int closed;
        int givenUp;
        const char* word;
    };
    start();
    // A close after 40 seconds is in time and one after 60 is too late. In the last case the owner
    // goes first, and then neither callback may run.
    for (const Case& test : {
             Case{"at once", AdKind::Video, true, false, 0, true, 1, 0, nullptr},
             Case{"in time, after a background", AdKind::Video, true, true, 40, true, 1, 0, nullptr},
             Case{"too late", AdKind::Video, true, false, 60, true, 0, 1, "NO VIDEO"},
             Case{"never", AdKind::OfferWall, true, true, std::nullopt, true, 0, 1, "NO OFFERS"},
             Case{"never, unasked", AdKind::Interstitial, false, false, std::nullopt, true, 0, 1, nullptr},
             Case{"after its owner", AdKind::Video, true, false, 10, false, 0, 0, nullptr},
         }) {
        // Each round uses up an ad, so the cache is reported anew.
        phone().reply("setAdsCacheStatus",
                      json(R"({"FyberVideo": true, "FyberOfferWall": true, "FyberInterstitial": true})"));
        int closed = 0;
        int givenUp = 0;
        // Held in an optional so that a round can end the wait while its ad is still open.
        std::optional<AdWait> ad(std::in_place);
        ASSERT_TRUE(ad->show(
            test.kind, popupLayer(), [&] { ++closed; }, [&] { ++givenUp; }, test.isAsked))
            << test.name;
        if (test.background)
            dispatch(kAppComesBackground);
        if (!test.ownerStays)
            ad.reset();
        wait(test.closesAfter.value_or(100));
        // All three kinds of close are sent whatever the ad was; just the one that fits may count,
        // and only once.
        if (test.closesAfter)
            for (const char* close :
                 {"videoAdClosedCallback", "offerWallClosedCallback", "interstatialAdClosedCallback"})
                phone().reply(close);
        // Long enough for a wait that was wrongly left running to end and be counted.
        wait(100);
        EXPECT_EQ(closed, test.closed) << test.name;
        EXPECT_EQ(givenUp, test.givenUp) << test.name;
        EXPECT_EQ(popupLayer()->find("CommonLoadingLayer"), nullptr) << test.name;
        const auto* title = popupLayer()->find<engine::Label>("common_popup_title");
        EXPECT_EQ(title ? title->text() : "", test.word ? test.word : "") << test.name;
        // Clears the alert of this round, which the next would otherwise find as its own.
        popupLayer()->removeAllChildren();
        step();
    }
}

TEST_F(AdsTest, FreeCoinsCloseWhenTheAdHasGoneByTheTap) {
    start();
    for (const char* button : {"watchVideoButton", "specialOfferButton"}) {
        // The ad must be there when the popup opens and gone when the button is pressed; the reply
        // without content empties the cache in between.
        fill();
        openFreeCoins();
        phone().reply("setAdsCacheStatus");
        press(button);
        EXPECT_EQ(popupCount(), 0) << button;
    }
    EXPECT_EQ(m_closes, 2);
}

TEST_F(AdsTest, AVideoThatEndsAfterItsPopupPaysNothing) {
    start();
    openFreeCoins();
    press("watchVideoButton");
    // The new scene removes the popup while its video is still open. The close that follows must
    // not bring up a popup in the lobby.
    showLobby();
    phone().reply("videoAdClosedCallback");
    step();
    EXPECT_EQ(popupCount(), 0);
}

TEST_F(AdsTest, OfferWallRewardsAddUpAndThoseTheWalletCannotHoldAreRefused) {
    start();
    struct Case {
        const char* reward;
        bool refused;
    };
    std::int64_t pending = 0;
    // The second reward is beyond 32 bits and is still added, giving 3,000,500,000. Negative ones
    // are refused, as is the largest 64-bit number, which would overflow the sum, and 1e300, which
    // no such integer can hold. The text "12" is read as a number and brings the total to
    // 3,000,500,012.
    for (const auto& [reward, refused] :
         {Case{"500000", false}, Case{"3000000000", false}, Case{"-1", true}, Case{"-3000000000", true},
          Case{"9223372036854775807", true}, Case{"1e300", true}, Case{"\"12\"", false}}) {
        phone().reply("offerWallRewardReceivedCallback", json(fmt::format(R"({{"reward": {}}})", reward)));
        if (!refused)
            pending += json(reward).asInt64();
        EXPECT_EQ(AdsHandler::getPendingOffersReward(), pending) << reward;
        // A refusal leaves one error behind and the sum as it was. Taking the errors in every
        // round keeps the count to the reward at hand.
        EXPECT_THAT(takeErrors(), testing::SizeIs(refused ? 1 : 0)) << reward;
    }
}

} // namespace
} // namespace zx
