/*
 * Takes special offers from rows on disk through their dialogs, badges and button to the gems paid
 * and the codes reported. start() writes the rows and the button's settings before it initializes
 * the handler, and a test that needs saved state writes that even earlier. The fixture listens to
 * the handler and collects codes and badge events in order. Time moves in two ways: the clock
 * decides when offers, limits and the button's countdown run out, while waiting runs the frames in
 * which dialogs move and changes are noticed.
 */
#include "core/common/AppEvents.h"
#include "core/common/CommonModuleUtils.h"
#include "engine/files/FileSystem.h"
#include "engine/files/PropertyList.h"
#include "engine/ui/Label.h"
#include "monetisation/ads/AdsHandler.h"
#include "monetisation/offers/SpecialOfferBadges.h"
#include "monetisation/offers/SpecialOfferHandler.h"
#include "monetisation/offers/SpecialOfferParsers.h"
#include "monetisation/offers/dialogs/FollowUpDialogs.h"
#include "support/ModuleTest.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace zx {
namespace {

using namespace engine;
using testing::ElementsAre;
using Code = OfferResponseCode;
using Offers = SpecialOfferHandler;
using Type = SpecialOfferType;

// No store is started, so every offer is for gems unless a video is ready.
class SpecialOfferTest : public testing_support::ModuleTest, public ISpecialOfferListener {
protected:
    struct Wallet : ISpecialOfferEngineDelegate {
        std::int64_t getGemsAmount() const override { return gems; }
        void addGems(std::int64_t amount, bool, bool) override { gems += amount; }
        void addCredits(std::int64_t, bool, bool) override {}
        bool isPayingUser() const override { return false; }
        std::int64_t getPlayerMaxBet() const override { return 1; }

        std::int64_t gems = 0;
    };
    struct Game : IAdsEngineDelegate {
        bool isPayingUser() const override { return false; }
        Node* getPopupLayer() const override { return nullptr; }
    };

    // The handler was given this fixture's own address, which must not stay registered once the
    // fixture is gone. The parser test, which registers nothing, comes through here too.
    ~SpecialOfferTest() override { Offers::unregisterListener(this); }

    // An enabled row, x3 for 30 minutes for gems, with other columns on top.
    static Value row(const std::string& type, std::string_view columns = "{}") {
        ValueMap row = json(columns).asMap();
        // Inserting leaves keys that are already there alone, so the test's columns win over these
        // defaults: a row given objectId "a" keeps it. Without one the id equals the type, which
        // is why setRunning() can be called with a type's name.
        row.insert({{"objectId", type},
                    {"Type", type},
                    {"IsEnabled", true},
                    {"ActivationMethod", "VideoAd"},
                    {"ValueByActivationMethod", R"({"SecondaryCurrency": {"Multiplier": 3, "Timer": 30}})"}});
        return row;
    }
    static std::string path(const std::string& file) { return files().writablePath() + "ModuleSpecialOffer/" + file; }
    static void setRunning(const std::string& id) {
        // Call this before start(), which loads the saved state. The id is part of the file's
        // name, and the offer's time counts from kStartTime.
        files().write(path("specialOffer_" + id + ".json"),
                      fmt::format(R"({{"startTime":{},"offerActivationType":2}})", kStartTime));
    }

    void start(const ValueList& rows, std::string_view buttonRow = "{}") {
        writePropertyList(path("Offers.plist"), ValueMap{{"results", rows}});
        writePropertyList(path("ButtonSettings.plist"), ValueMap{{"results", ValueList{json(buttonRow)}}});
        Offers::initialize(m_wallet);
        Offers::registerListener(this);
    }
    void startAds() {
        AdsHandler::initializeAds(std::make_shared<Game>());
        step();
        setVideoReady(true);
    }
    void setVideoReady(bool ready) { phone().reply("setAdsCacheStatus", ValueMap{{"FyberVideo", ready}}); }
    static void press(std::string_view button) {
        wait(1);
        tap(scene().require(button));
        wait(2);
    }
    void pass(int seconds) {
        // Offers follow the clock and not the frames waited: 1799 s leave a 30-minute offer
        // running despite the two seconds of waiting, and one more second ends it. The wait gives
        // the handler frames in which to notice.
        advanceClock(seconds);
        wait(2);
    }
    bool showAndClose(Type type) {
        const bool shown = Offers::showOfferDialog(&scene(), type, true);
        if (shown)
            tap(scene().find("closeButton"));
        // The dialog needs this time to go, since one that is still open makes the handler refuse
        // the next.
        wait(1);
        return shown;
    }

    void onSpecialOfferResult(const sOfferResponseData& response) override { m_codes.push_back(response.code); }
    void onSpecialOfferBadgeEvent(const ISpecialOfferBadge*, SpecialOfferBadgeEvent event) override {
        m_badgeEvents.push_back(event);
    }

    std::shared_ptr<Wallet> m_wallet = std::make_shared<Wallet>();
    std::vector<Code> m_codes;
    std::vector<SpecialOfferBadgeEvent> m_badgeEvents;
};

TEST_F(SpecialOfferTest, RowsThatCannotBeUsedAreLeftOut) {
    // Types match whatever their case, and the price 12.9 is cut to 12. The second row with id "a"
    // is dropped in favour of the first, and an unknown type is dropped without an error. An id
    // that holds a path is refused with one, as ids become file names. The coin multiplier's upper
    // end of 50 is held to 10, while the same 50 stands for gems.
    const SpecialOffers offers = SpecialOfferModelParser::parse({
        row("WINMULTIPLIER", R"({"objectId": "a", "gems_price": 12.9})"),
        row("XPMultiplier", R"({"objectId": "a"})"),
        row("XPMultiplier", R"({"objectId": "../up"})"),
        row("Jackpot"),
        row("MysteryGift", R"({"RewardCoinsMultiplier": [0, 50], "RewardGems": [2, 50]})"),
    });
    EXPECT_THAT(takeErrors(), ElementsAre(testing::HasSubstr("../up")));
    ASSERT_EQ(offers.size(), 2);
    EXPECT_EQ(offers.at("a").type, Type::WinMultiplier);
    EXPECT_EQ(offers.at("a").gemsPrice, 12);
    EXPECT_EQ(offers.at("MysteryGift").rewardCoinsMultiplier.max, 10);
    EXPECT_EQ(offers.at("MysteryGift").rewardGems.max, 50);
}

TEST_F(SpecialOfferTest, EachRefusalIsReportedOnceWithItsFirstReason) {
    setRunning("WinMultiplier");
    // The rows give several reasons at once to show which comes first: running before disabled,
    // disabled before the limit, and those before the open dialog. The offer whose dialog is open
    // has a limit of 1, yet it answers DialogAlreadyOpen and not LimitReached. MysteryGift has no
    // row at all.
    start({row("WinMultiplier", R"({"IsEnabled": false})"),
           row("XPMultiplier", R"({"IsEnabled": false, "limit_per_day": 0})"),
           row("LevelUpMultiplier", R"({"limit_per_day": 0})"), row("FreeSpinsMultiplier", R"({"limit_per_day": 1})")});
    ASSERT_TRUE(Offers::showOfferDialog(&scene(), Type::FreeSpinsMultiplier, true));
    for (const Type type : {Type::WinMultiplier, Type::XPMultiplier, Type::LevelUpMultiplier, Type::FreeSpinsMultiplier,
                            Type::MysteryGift})
        EXPECT_FALSE(Offers::showOfferDialog(&scene(), type, true));
    EXPECT_THAT(m_codes, ElementsAre(Code::AlreadyActive, Code::Disabled, Code::LimitReached, Code::DialogAlreadyOpen,
                                     Code::UnknownOffer));
}

TEST_F(SpecialOfferTest, LimitsStartAfreshWithASessionAndWithADay) {
    start({row("WinMultiplier", R"({"limit_per_day": 2, "limit_per_session": 1})")});
    const auto showingsOfASession = [this] {
        dispatch(kSpecialOfferSessionStarted);
        // Adding the two results counts the showings. The operands may run in either order, which
        // does not change the sum.
        return showAndClose(Type::WinMultiplier) + showAndClose(Type::WinMultiplier);
    };
    EXPECT_EQ(showingsOfASession(), 1);
    EXPECT_EQ(showingsOfASession(), 1);
    advanceClock(kSecondsPerDay - 1);
    // Two sessions with one showing each have used up the day's two. A new session does not help
    // until the last second of the day has passed.
    EXPECT_EQ(showingsOfASession(), 0);
    advanceClock(1);
    EXPECT_EQ(showingsOfASession(), 1);
}

TEST_F(SpecialOfferTest, OnlyARunningOfferFinishesAndNoneMultipliesByZero) {
    setRunning("WinMultiplier");
    // The first row has a timer but no multiplier. The offer's own multiplier is then 0, but the
    // one applied to wins stays at 1, so a win is not wiped out. The second offer is not running
    // and must add no Finished of its own.
    start({row("WinMultiplier", R"({"ValueByActivationMethod": "{\"SecondaryCurrency\": {\"Timer\": 30}}"})"),
           row("XPMultiplier", R"({"ValueByActivationMethod": ""})")});
    EXPECT_EQ(Offers::getMultiplier(Type::WinMultiplier), 0);
    EXPECT_EQ(Offers::getWinMultiplier(), 1);
    pass(30 * kSecondsPerMinute - 1);
    EXPECT_THAT(m_codes, ElementsAre());
    pass(1);
    EXPECT_THAT(m_codes, ElementsAre(Code::Finished));
    EXPECT_FALSE(Offers::isOfferActive(Type::WinMultiplier));
}

TEST_F(SpecialOfferTest, AnOpenDialogKeepsItsMethodAcrossASessionStartAndIsForgottenWithItsHost) {
    start({row("WinMultiplier")});
    Offers::updateOfferLimitsBy(Type::WinMultiplier, 1);
    Node* host = scene().add<Layer>();
    ASSERT_TRUE(Offers::showOfferDialog(host, Type::WinMultiplier, false));
    dispatch(kSpecialOfferSessionStarted);
    // The open dialog still answers with the multiplier of the method it was opened with, although
    // the new session resets the limits.
    EXPECT_EQ(Offers::getMultiplier(Type::WinMultiplier), 3);

    // Removing the host takes the dialog with it. Were the handler to remember that dialog, the
    // next showing would be refused; the single code at the end shows that the removal itself
    // reported nothing.
    host->removeFromParent();
    step();
    EXPECT_TRUE(showAndClose(Type::WinMultiplier));
    EXPECT_THAT(m_codes, ElementsAre(Code::ClosedByPlayer));
}

TEST_F(SpecialOfferTest, GemsAreNeverTakenWithoutTheOfferStarting) {
    m_wallet->gems = 10;
    start({row("WinMultiplier", R"({"gems_price": 10})")});
    ASSERT_TRUE(Offers::showOfferDialog(&scene(), Type::WinMultiplier, true));
    wait(1);
    tap(scene().require("purchaseButton"));
    // The first check comes right after the tap, before a frame has run, and the others follow
    // frame by frame. The price and the start of the offer must therefore change together: 10 gems
    // with the offer idle, or 0 with it running.
    for (int frame = 0; frame < 60; ++frame, step())
        ASSERT_EQ(m_wallet->gems, Offers::isOfferActive(Type::WinMultiplier) ? 0 : 10) << "frame " << frame;
    EXPECT_EQ(Offers::getWinMultiplier(), 3);
}

TEST_F(SpecialOfferTest, AVideoThatIsGoneByTheTapEndsTheDialogWithNothingGiven) {
    start({row("WinMultiplier"), row("MysteryGift")});
    startAds();
    for (const auto& [type, button] :
         {std::pair{Type::WinMultiplier, "purchaseButton"}, {Type::MysteryGift, "collectButton"}}) {
        setVideoReady(true);
        ASSERT_TRUE(Offers::showOfferDialog(&scene(), type, true));
        // The method was settled when the dialog opened with a video ready, and it stays VideoAd
        // instead of falling back to gems.
        setVideoReady(false);
        EXPECT_EQ(Offers::getOfferActivationMethodByType(type), SpecialOfferActivationMethod::VideoAd);
        press(button);
        // Emptying m_codes here lets the second dialog be checked against a single code as well.
        EXPECT_THAT(std::exchange(m_codes, {}), ElementsAre(Code::VideoUnavailable));
        EXPECT_FALSE(scene().find(button));
    }
    EXPECT_FALSE(Offers::isOfferActive(Type::WinMultiplier));
    EXPECT_EQ(m_wallet->gems, 0);
}

TEST_F(SpecialOfferTest, AGiftWithNoChanceOfCoinsPaysGems) {
    start({row("MysteryGift", R"({"RewardCoinsProbability": 0, "RewardGems": [4, 5]})")});
    startAds();
    ASSERT_TRUE(Offers::showOfferDialog(&scene(), Type::MysteryGift, true));
    press("collectButton");
    phone().reply("videoAdClosedCallback", {});
    // The popup after the video has a collectButton of its own, so the path names its parent to
    // tell it from the first.
    press("CollectPopup/collectButton");
    EXPECT_EQ(m_wallet->gems, 4);
    EXPECT_THAT(m_codes, ElementsAre(Code::Activated));
}

TEST_F(SpecialOfferTest, OnlyTheSecondButtonOfTheExitQuestionLeaves) {
    start({});
    std::vector<bool> answers;
    // Yes means staying: Btn_Yes answers false and Btn_No answers true.
    for (const char* button : {"Btn_Yes", "Btn_No"}) {
        Offers::showOfferEndDialog(&scene(), [&](bool leaves) { answers.push_back(leaves); });
        press(button);
        EXPECT_FALSE(scene().find("SpecialOfferEndOnExitDialog"));
    }
    EXPECT_THAT(answers, ElementsAre(false, true));
}

TEST_F(SpecialOfferTest, ASecondBackKeyOnTheSuccessDialogStartsItsDisappearanceAgain) {
    start({});
    int done = 0;
    scene().add<SpecialOfferSuccessDialog>(SpecialOfferDataModel(), [&] { ++done; });
    wait(1);
    // The disappearance lasts a quarter of a second.
    pressBack();
    wait(0.15);
    // The second key comes at 0.15 s and starts the quarter second again. At 0.3 s a single run
    // would be over, but this one has 0.1 s left, which the last wait covers.
    pressBack();
    wait(0.15);
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(scene().find("SuccessPopup"));
    wait(0.2);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(scene().find("SuccessPopup"));
}

TEST_F(SpecialOfferTest, ADamagedStateFileLeavesTheOfferIdle) {
    // The text breaks off inside the object, so no start time can be read from it. The offer then
    // counts as not started and can be shown.
    files().write(path("specialOffer_WinMultiplier.json"), R"({"startTime":1799841)");
    start({row("WinMultiplier")});
    EXPECT_FALSE(Offers::isOfferActive(Type::WinMultiplier));
    EXPECT_TRUE(showAndClose(Type::WinMultiplier));
}

TEST_F(SpecialOfferTest, ABadgeReportsItsStagesAndLeaves) {
    using enum SpecialOfferBadgeEvent;
    setRunning("XPMultiplier");
    setRunning("LevelUpMultiplier");
    start({row("XPMultiplier"), row("LevelUpMultiplier"), row("WinMultiplier")});
    // This offer has no badge because it is not running; the next one is running, but its type has
    // none.
    EXPECT_FALSE(Offers::showOfferBadge(&scene(), Type::WinMultiplier));
    EXPECT_FALSE(Offers::showOfferBadge(&scene(), Type::LevelUpMultiplier));

    ASSERT_TRUE(Offers::showOfferBadge(&scene(), Type::XPMultiplier));
    wait(2.5);
    EXPECT_EQ(scene().require<Label>("time")->text(), "00:29:59");
    wait(2.5);
    ASSERT_TRUE(Offers::showOfferAttentionBadge(&scene(), Type::XPMultiplier, 2));
    wait(2);
    EXPECT_THAT(m_badgeEvents, ElementsAre(Shown, Hidden, Shown, AttentionStarted, AttentionEnded, Hidden));
    EXPECT_FALSE(scene().find("SpecialOfferBadge"));
}

TEST_F(SpecialOfferTest, TheButtonRestsBetweenShowingsUntilItsDayIsUsedUp) {
    start({row("WinMultiplier")}, R"({"Offers": ["WinMultiplier"], "Countdown": 2, "Interval": 3, "DayLimit": 2})");
    const Node* button = Offers::showSpecialOfferButton(&scene(), {}, {});
    // The settings are in minutes, and the seconds add up: up from 0 to 120 s, at rest until 300
    // s, up again until 420 s. Ten minutes later the three-minute rest is long over, but both
    // showings of the day are spent.
    const std::pair<int, bool> schedule[] = {{0, true}, {119, true},  {1, false},  {179, false},
                                             {1, true}, {120, false}, {600, false}};
    for (const auto& [seconds, isUp] : schedule) {
        pass(seconds);
        EXPECT_EQ(button->isVisible(), isUp) << "after another " << seconds << " s";
    }
    advanceClock(kSecondsPerDay);
    dispatch(kSpecialOfferSessionStarted);
    pass(0);
    EXPECT_TRUE(button->isVisible());
}

TEST_F(SpecialOfferTest, TheButtonResumesItsCountdownAndWaitsForSomethingToOffer) {
    // The button was last shown 120 s before the start and has 3:00 left, which makes the
    // countdown five minutes when the row sets none. Resuming it does not use up another showing,
    // so the saved count stays at 7.
    files().write(path("specialOffer_Button.json"),
                  fmt::format(R"({{"remains":7,"dayIndex":1,"lastShownTime":{}}})", kStartTime - 120));
    start({row("WinMultiplier", R"({"limit_per_session": 1})")}, R"({"Offers": ["WinMultiplier", "XPMultiplier"]})");
    Node* button = Offers::showSpecialOfferButton(&scene(), {}, {});
    pass(0);
    EXPECT_EQ(button->require<Label>("time")->text(), "00:03:00");
    EXPECT_THAT(*files().read(path("specialOffer_Button.json")), testing::HasSubstr(R"("remains":7)"));

    // This uses the only offer's one showing of the session, and XPMultiplier has no row. With
    // nothing to offer the button stays hidden even after an hour, until a new session restores
    // the limit.
    showAndClose(Type::WinMultiplier);
    pass(kSecondsPerHour);
    EXPECT_FALSE(button->isVisible());
    dispatch(kSpecialOfferSessionStarted);
    pass(0);
    EXPECT_TRUE(button->isVisible());
}

} // namespace
} // namespace zx
