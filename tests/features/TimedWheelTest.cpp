/*
 * Plays the bonus wheel through its handler, with special offers that each test supplies as JSON.
 * start() installs the offers and the player, press() asks for the wheel, and collectWheel() and
 * takeOffer() carry the popups that follow through to the payout. Results are read back from the
 * player's gems, the number of payouts, the number of answered presses and the wheel's timer. Two
 * kinds of time are kept apart: wait runs the popups, while advanceClock moves the clock that the
 * countdown reads.
 */
#include "core/common/AppEvents.h"
#include "core/sound/SoundsHandler.h"
#include "engine/files/PropertyList.h"
#include "features/wheel/BonusGameWheelSpinHandler.h"
#include "features/wheel/offers/WheelSpinOfferParser.h"
#include "support/PopupModuleTest.h"

namespace {

using namespace zx;
using Wheel = BonusGameWheelSpinHandler;
using Method = WheelSpinOfferModel::ActivationMethod;

struct Player : IBonusWheelEngineDelegate {
    std::int64_t getCurrentGems() const override { return gems; }
    int getCurrentStars() const override { return 0; }
    void changeGemsBy(std::int64_t delta, bool, bool) override { gems += delta; }
    // Counts the payouts and ignores their amounts, so a test need not know where the wheel
    // stopped.
    void changeCreditsBy(std::int64_t, bool, bool) override { ++payments; }
    bool isPayingUser() const override { return false; }

    // Pays for ten spin-again offers at 10 gems, or for exactly one speed-up at 100.
    std::int64_t gems = 100;
    int payments = 0;
};

class TimedWheelTest : public testing_support::PopupModuleTest {
protected:
    void start(std::string_view offers) {
        // The same offers go into the backend's rows and into the property list in the data
        // folder, so both sources agree whichever one is read. Both are in place before the
        // handler is initialized.
        setRows("SpecialOfferWheelSpin", offers);
        engine::writePropertyList(dataFolder() + "SpecialOfferWheelSpin.plist",
                                  engine::ValueMap{{"results", json(offers)}});
        Wheel::initializeBonusGame(player);
    }
    void press() {
        Wheel::performWheelSpinAction(popups(), nullptr, [this] { ++finished; });
    }
    // Nothing taps the wheel here: it has to spin and stop by itself within the 14 seconds,
    // because the back key collects only from a wheel at rest. A failed ASSERT leaves just this
    // helper, and the calling test goes on.
    static void collectWheel() {
        ASSERT_TRUE(isOpen("WheelSpinLayer"));
        wait(14);
        pressBack();
        wait(1);
    }
    // The back key comes after the offer has been tapped, and the extra wheel must still open,
    // which collectWheel() asserts.
    static void takeOffer() {
        wait(1);
        tapOn("offerButton");
        wait(1);
        pressBack();
        wait(1);
        collectWheel();
    }

    std::shared_ptr<Player> player = std::make_shared<Player>();
    int finished = 0;
};

TEST_F(TimedWheelTest, APressThatCanStartNothingIsAnsweredAndDisturbsNothing) {
    start("[]");
    press();
    // The first wheel is still open, so this press is answered at once and makes the count 1. The
    // first press gets its own answer when its wheel is collected.
    press();
    EXPECT_EQ(finished, 1);
    collectWheel();
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(Wheel::getWheelTimerString(), "02:00:00");
    press();
    EXPECT_EQ(finished, 3);
    EXPECT_EQ(player->payments, 1);
}

TEST_F(TimedWheelTest, AWheelThatGoesWithItsSceneIsStillToBeSpun) {
    start("[]");
    press();
    // The wheel leaves uncollected with the old scene, so no countdown may have begun.
    showNewScene();
    EXPECT_EQ(Wheel::getBonusWheelStatus(), BonusWheelStatus::Ready);
}

TEST_F(TimedWheelTest, SpinsAgainWithinTheRowTheSessionAndTheDay) {
    // Three limits end the rounds in turn. Round one stops at 2 in a row. Round two has 3 - 2 = 1
    // left in the session. After the session reset, round three has 4 - 3 = 1 left in the day.
    start(R"([{"Offer": "ReSpin", "IsEnabled": true, "LimitPerSession": 3, "LimitPerDay": 4, "GemsPrice": 10,
               "ActivationMethodParams": "{\"videoad\": {\"SpinsInRow\": 2}}"}])");
    const auto countExtraSpins = [this] {
        advanceClock(7200);
        press();
        collectWheel();
        int spins = 0;
        // The bound of 9 makes a limit that fails to hold show up as a wrong count instead of an
        // endless loop.
        for (; isOpen("WheelSpinAgainPopup") && spins < 9; ++spins)
            takeOffer();
        return spins;
    };
    EXPECT_EQ(countExtraSpins(), 2);
    EXPECT_EQ(countExtraSpins(), 1);
    engine::dispatch(kRespinSessionReset);
    EXPECT_EQ(countExtraSpins(), 1);
    // Four extra spins at 10 gems leave 100 - 40 = 60. Payouts are 3 regular and 4 extra spins,
    // while each press is answered once, after its whole row.
    EXPECT_EQ(player->gems, 60);
    EXPECT_EQ(player->payments, 7);
    EXPECT_EQ(finished, 3);
}

TEST_F(TimedWheelTest, PeriodsThatBeginDuringASpeedUpAreShort) {
    // A period's length is settled when it begins. The first begins with the purchase and the
    // second 10 minutes later, both inside the 15 minutes of the speed-up, so they last 10
    // minutes. The third begins at 20 minutes and gets the full two hours.
    start(R"([{"Offer": "speedup", "IsEnabled": true, "LimitPerSession": 1, "LimitPerDay": 9, "GemsPrice": 100,
               "ActivationMethodParams": "{\"secondarycurrency\": {\"Timer\": 10, \"Duration\": 15}}"}])");
    press();
    collectWheel();
    press();
    takeOffer();
    for (const char* period : {"00:10:00", "00:10:00"}) {
        EXPECT_EQ(Wheel::getWheelTimerString(), period);
        advanceClock(600);
        press();
        collectWheel();
    }
    EXPECT_EQ(Wheel::getWheelTimerString(), "02:00:00");
    EXPECT_EQ(Wheel::getBonusWheelStatus(), BonusWheelStatus::CountingDown);
}

// The spin-again offer groups the digits of its price; the speed-up offer writes them plainly.
TEST_F(TimedWheelTest, EachOfferWritesItsGemPriceItsOwnWay) {
    player->gems = 5000;
    start(R"([{"Offer": "ReSpin", "IsEnabled": true, "LimitPerSession": 1, "LimitPerDay": 1, "GemsPrice": 1500,
               "ActivationMethodParams": "{\"secondarycurrency\": {\"SpinsInRow\": 1}}"},
              {"Offer": "speedup", "IsEnabled": true, "LimitPerSession": 1, "LimitPerDay": 1, "GemsPrice": 2500,
               "ActivationMethodParams": "{\"secondarycurrency\": {\"Timer\": 10, \"Duration\": 15}}"}])");
    press();
    collectWheel();
    ASSERT_TRUE(isOpen("WheelSpinAgainPopup"));
    EXPECT_EQ(textOf("WheelSpinAgainPopup/gemAmount"), "1,500");
    tapOn("WheelSpinAgainPopup/closeButton");
    wait(1);
    // The wheel is counting down now, so the press brings up the speed-up offer instead of a
    // wheel.
    press();
    ASSERT_TRUE(isOpen("SpinAgainOfferLayer_1"));
    EXPECT_EQ(textOf("SpinAgainOfferLayer_1/gemAmount"), "2500");
}

TEST_F(TimedWheelTest, TheButtonInALevelGreetsAWheelThatIsReadyAsItComesOrLater) {
    const auto isGreeting = [] {
        return SoundsHandler::effects().find("SpecealOfferAcceleratedWheel_OGSElement_Sound") != nullptr;
    };
    start("[]");
    press();
    collectWheel();
    Wheel::showBonusWheelGameSceneButton(popups(), [] {});
    EXPECT_FALSE(isGreeting());
    advanceClock(7200);
    wait(1.1);
    EXPECT_TRUE(isGreeting());
    Wheel::hideBonusWheelGameSceneButton();
    // Lets the first greeting fade out, or the check below could pass on its remains.
    for (int second = 0; second < 10 && isGreeting(); ++second)
        wait(1);

    Wheel::showBonusWheelGameSceneButton(popups(), [] {});
    EXPECT_TRUE(isGreeting());
    Wheel::hideBonusWheelGameSceneButton();
}

TEST_F(TimedWheelTest, AMethodWithoutTermsTakesThoseOfTheConfiguredOne) {
    // SecondaryCurrency has no entry of its own, so it gets the 3 of the configured "iap" and not
    // the 1 of "videoad", although that one is listed first.
    const auto offer = WheelSpinOfferParser::parse(json(R"({"Offer": "respin", "ActivationMethod": "IAP",
        "ActivationMethodParams": "{\"videoad\": {\"SpinsInRow\": 1}, \"iap\": {\"SpinsInRow\": 3}}"})"));
    // A cast to a reference throws std::bad_cast if the parser made another kind of offer, which
    // fails the test here.
    const auto& respin = dynamic_cast<const WheelSpinRespinOffer&>(*offer);
    EXPECT_EQ(respin.termsFor(Method::VideoAd).spinsInRow, 1);
    EXPECT_EQ(respin.termsFor(Method::SecondaryCurrency).spinsInRow, 3);

    // With no terms for any method the offer comes out disabled, even though its row says enabled.
    // An unknown offer name gives no object at all.
    EXPECT_FALSE(WheelSpinOfferParser::parse(json(R"({"Offer": "respin", "IsEnabled": true})"))->isEnabled);
    EXPECT_EQ(WheelSpinOfferParser::parse(json(R"({"Offer": "other"})")), nullptr);
}

} // namespace
