/*
 * Runs chains of popups at named places in the game and checks which ads the simulated phone is
 * asked for and when a chain ends. start() writes the rows, starts the ads and the placements and
 * reports ads as ready; show() runs a chain, and closeAd() answers for the phone so that the chain
 * can go on. Ended chains land in m_ended. A chain's position in the order is kept in the
 * settings, so tests that need a known first entry set it themselves.
 */
#include "core/common/CommonModuleUtils.h"
#include "core/common/ViewManager.h"
#include "engine/files/FileSystem.h"
#include "engine/files/PropertyList.h"
#include "engine/files/Settings.h"
#include "features/dailybonus/ConsecutiveDayBonusHelper.h"
#include "features/dailybonus/ConsecutiveXDayBonusHandler.h"
#include "monetisation/ads/AdsHandler.h"
#include "monetisation/offers/SpecialOfferHandler.h"
#include "monetisation/placements/PlacementHandler.h"
#include "services/moregames/InstallationDetectionHandler.h"
#include "support/StoreTest.h"

#include <fmt/format.h>

namespace zx {
namespace {

using namespace engine;

class PlacementTest : public testing_support::StoreTest {
protected:
    struct Game : IPlacementEngineDelegate, IAdsEngineDelegate {
        bool isPayingUser() const override { return isPaying; }
        void addCredits(std::int64_t, bool, bool) const override {}
        Node* getPopupLayer() const override { return nullptr; }
        bool isPaying = false;
    };
    struct Wallet : ISpecialOfferEngineDelegate {
        std::int64_t getGemsAmount() const override { return 0; }
        void addGems(std::int64_t, bool, bool) override {}
        void addCredits(std::int64_t, bool, bool) override {}
        bool isPayingUser() const override { return false; }
        std::int64_t getPlayerMaxBet() const override { return 1; }
    };

    // Rows take effect at the start after the one that fetched them.
    void start(std::string_view order, int popups = 2, int adsPerSession = 99) {
        setRows("AdLimit",
                fmt::format(R"([{{"Type": "Placement Ads", "DaysWait": 0, "LimitSession": {}, "LimitDay": 99}}])",
                            adsPerSession));
        // A chain shows a kind of popup where the place's row has a column for it. Here has no
        // Share column, so a Share entry in the order is passed over there.
        setRows("Placements", R"([
            {"Placement": "Here", "Probability": 99, "Ad": "iOS, Android", "VideoAd": "all", "XPMultiplier": "all",
             "DailyBonus": "all"},
            {"Placement": "Never", "Probability": 0, "Ad": "all"}, {"Placement": "onExit", "Ad": "Amazon"},
            {"Placement": "Elsewhere", "Probability": 99, "Ad": "ios"}])");
        setRows("PlacementOrder", order);
        setRows("PlacementSettings", fmt::format(R"([{{"PopupsPerPlacement": {}}}])", popups));
        AdsHandler::initializeAds(m_game);
        PlacementHandler::initializePlacement(m_game);
        step();
        // The step lets the rows arrive first; a handler made before it would start without them.
        PlacementHandler::destroyInstance();
        PlacementHandler::initializePlacement(m_game);
        fill();
    }
    void fill() { phone().reply("setAdsCacheStatus", json(R"({"FyberInterstitial": true, "FyberVideo": true})")); }
    void show(const std::string& location) {
        PlacementHandler::showPlacementAt(location, popupLayer(), [this, location] { m_ended.push_back(location); });
    }
    void closeAd(const std::string& reply) {
        // Ads are reported ready again before the reply, so that the chain can find its next ad
        // during the steps that follow.
        fill();
        phone().reply(reply);
        step(2);
    }
    std::size_t interstitials() { return phone().sent("showInterstitialAd").size(); }
    std::size_t videos() { return phone().sent("showVideoAd").size(); }

    // The entries run by rising number, not as listed: Ad has index 0, Share 1 and VideoAd 2.
    static constexpr std::string_view kOrder = R"([{"Placement": "VideoAd", "all": 3}, {"Placement": "Share", "all": 2},
                                                   {"Placement": "Ad", "all": 1}])";
    std::shared_ptr<Game> m_game = std::make_shared<Game>();
    std::vector<std::string> m_ended;
};

TEST_F(PlacementTest, EachChainGoesOnFromWhereTheLastOneStopped) {
    // 7 lies past the three entries, and the chain starts from index 0 with Ad. Wrapping to 7 % 3
    // = 1 would lead past Share to the video instead.
    settings().setInt("PLACEMENT_INDEX_KEY_here", 7);
    start(kOrder, 1);
    show("HERE");
    EXPECT_EQ(interstitials(), 1);
    EXPECT_TRUE(PlacementHandler::isPlacementRunning());
    closeAd("interstatialAdClosedCallback");
    EXPECT_EQ(m_ended.size(), 1);
    EXPECT_EQ(videos(), 0);

    // The position is shared whatever the case of the name. This chain resumes at Share, passes
    // over it and shows the video, and the saved index is back at 0 while that video is still
    // open.
    show("here");
    EXPECT_EQ(interstitials(), 1);
    EXPECT_EQ(videos(), 1);
    EXPECT_EQ(settings().getInt("PLACEMENT_INDEX_KEY_here"), 0);
}

TEST_F(PlacementTest, AChainWithNothingToShowEndsAtOnce) {
    start(R"([{"Placement": "Ad", "all": 1}, {"Placement": "XPMultiplier", "all": 2}])");
    for (const char* location : {"Never", "Elsewhere", "Unknown"})
        show(location);
    PlacementHandler::showPlacementAt("Here", nullptr, [this] { m_ended.emplace_back(); });
    // The offer does not exist either.
    m_game->isPaying = true;
    // A paying player gets no interstitial, so both entries of the order fall through. This is the
    // fifth callback, after those of three places with nothing to show and of the null layer.
    show("Here");
    EXPECT_EQ(m_ended.size(), 5);
    EXPECT_EQ(interstitials(), 0);
    EXPECT_FALSE(PlacementHandler::isPlacementRunning());
}

TEST_F(PlacementTest, AnAdOnTheWayOutIsLeftOutOfTheLimit) {
    start(R"([{"Placement": "Ad", "all": 1}])", 1, 1);
    // The ad at onExit does not use up the one ad of the session, the first Here does, and the
    // second Here ends without one: two ads for three ended chains.
    for (const char* location : {"onExit", "Here", "Here"}) {
        show(location);
        closeAd("interstatialAdClosedCallback");
    }
    EXPECT_EQ(interstitials(), 2);
    EXPECT_EQ(m_ended.size(), 3);
}

// A refusal counts as one of the chain's popups: with room for one, the ad after it is not shown.
TEST_F(PlacementTest, ARefusedOfferTakesItsTurnOfTheChain) {
    writePropertyList(files().writablePath() + "ModuleSpecialOffer/Offers.plist",
                      ValueMap{{"results", ValueList{json(R"({"objectId": "xp", "Type": "XPMultiplier"})")}}});
    SpecialOfferHandler::initialize(std::make_shared<Wallet>());
    for (const auto& [popups, ads] : {std::pair{1, 0U}, {2, 1U}}) {
        // Without the reset the second round would resume at the ad, and the refusal would not be
        // tried again.
        settings().setInt("PLACEMENT_INDEX_KEY_here", 0);
        start(R"([{"Placement": "XPMultiplier", "all": 1}, {"Placement": "Ad", "all": 2}])", popups);
        const std::size_t before = interstitials();
        show("Here");
        EXPECT_EQ(interstitials() - before, ads) << popups << " popups a chain";
        if (ads > 0)
            closeAd("interstatialAdClosedCallback");
        EXPECT_FALSE(PlacementHandler::isPlacementRunning());
    }
    EXPECT_EQ(m_ended.size(), 2);
}

// A day of coins takes the chain's one turn; the fourth day, of gems, is paid and leaves the turn to the ad.
TEST_F(PlacementTest, OnlyADayOfCoinsTakesItsTurnOfTheChain) {
    InstallationDetectionHandler::initialize();
    ConsecutiveXDayBonusHandler::initialize();
    std::int64_t gems = 0;
    const auto counting = listen(kRewardGems, kDefaultPriority, [&gems](std::int64_t amount) { gems += amount; });
    for (const auto& [day, ads] : {std::pair{0, 0U}, {3, 1U}}) {
        // The login is saved with the days in a row so far, then the clock moves on by one day, so
        // 0 leads to the first day's bonus and 3 to the fourth's.
        ConsecutiveDayBonusHelper::saveLoginTime(day);
        advanceClock(kSecondsPerDay);
        settings().setInt("PLACEMENT_INDEX_KEY_here", 0);
        start(R"([{"Placement": "DailyBonus", "all": 1}, {"Placement": "Ad", "all": 2}])", 1);
        const std::size_t before = interstitials();
        show("Here");
        phone().reply("numberOfGameInstalledStatus", ValueMap{{"numberOfGamesInstalled", 1}});
        wait(1);
        tap(scene().require("ButtonCollect"));
        wait(2);
        EXPECT_EQ(interstitials() - before, ads) << "day " << day + 1;
        if (ads > 0)
            closeAd("interstatialAdClosedCallback");
    }
    EXPECT_EQ(gems, 20);
    EXPECT_EQ(m_ended.size(), 2);
}

TEST_F(PlacementTest, AnEmptyOrderEndsTheChain) {
    start("[]");
    show("Here");
    EXPECT_EQ(m_ended.size(), 1);
    EXPECT_FALSE(PlacementHandler::isPlacementRunning());
}

TEST_F(PlacementTest, ASecondChainEndsTheFirstAndDoesNotHearItsTask) {
    // Index 2 makes the first chain open a video while the second opens an interstitial, so the
    // two closing replies can be told apart. The video's reply must leave the second chain
    // running.
    settings().setInt("PLACEMENT_INDEX_KEY_here", 2);
    start(kOrder);
    show("Here");
    show("onExit");
    EXPECT_THAT(m_ended, testing::ElementsAre("Here"));
    closeAd("videoAdClosedCallback");
    EXPECT_TRUE(PlacementHandler::isPlacementRunning());
    closeAd("interstatialAdClosedCallback");
    EXPECT_THAT(m_ended, testing::ElementsAre("Here", "onExit"));
}

TEST_F(PlacementTest, AChainEndsSilentlyWithItsScene) {
    start(kOrder);
    show("Here");
    ViewManager::showScene(create<AppScene>(SceneKind::Loading));
    step();
    EXPECT_FALSE(PlacementHandler::isPlacementRunning());
    // With two popups a chain, this reply would lead on to the video if the chain were still
    // listening.
    closeAd("interstatialAdClosedCallback");
    EXPECT_EQ(videos(), 0);
    EXPECT_TRUE(m_ended.empty());
}

} // namespace
} // namespace zx
