/*
 * Checks what becomes of a store purchase when its payment, the back key, a failure or a timeout
 * arrive in different orders. The constructor leads each test to the same point, with the offer
 * tapped and the store not yet answering. From there a payment either speeds up the period at once
 * or is kept as a pending item, which can be redeemed later through
 * startOfferByPendingIAPItemObjectId.
 */
#include "core/common/LoadingWait.h"
#include "engine/base/Clock.h"
#include "engine/files/PropertyList.h"
#include "features/wheel/BonusGameWheelSpinHandler.h"
#include "support/StoreTest.h"

namespace {

using namespace zx;
using Wheel = BonusGameWheelSpinHandler;

struct PayingPlayer : IBonusWheelEngineDelegate {
    std::int64_t getCurrentGems() const override { return 0; }
    int getCurrentStars() const override { return 0; }
    void changeGemsBy(std::int64_t, bool, bool) override {}
    void changeCreditsBy(std::int64_t, bool, bool) override {}
    bool isPayingUser() const override { return true; }
};

// The speed-up's popup is open, and the store is at work on its purchase.
class WheelPurchaseTest : public testing_support::StoreTest {
protected:
    static constexpr const char* kItem = "wheel_speed_up";

    WheelPurchaseTest() {
        const engine::Value offers = json(R"([{"Offer": "speedup", "IsEnabled": true, "LimitPerSession": 1,
            "LimitPerDay": 1, "ActivationMethod": "iap", "IAP": "wheel_speed_up",
            "ActivationMethodParams": "{\"iap\": {\"Timer\": 10, \"Duration\": 15}}"}])");
        engine::writePropertyList(dataFolder() + "SpecialOfferWheelSpin.plist", engine::ValueMap{{"results", offers}});
        openStore();
        Wheel::initializeBonusGame(std::make_shared<PayingPlayer>());
        // Makes the wheel count as just spun. It is then counting down, so the press below opens
        // the speed-up offer and not the wheel.
        Wheel::getInstance()->setWheelPreSpinTime(static_cast<double>(engine::epochSeconds()));
        Wheel::performWheelSpinAction(popupLayer(), nullptr, [this] { ++m_finished; });
        press("offerButton");
    }

    int m_finished = 0;
};

TEST_F(WheelPurchaseTest, APaymentThatComesAfterTheBackKeyStaysPending) {
    pressBack();
    wait(2);
    EXPECT_EQ(m_finished, 1);
    EXPECT_EQ(popupCount(), 0u);

    // The popup is gone and its press answered, so the late payment has no offer to act on. It
    // must be kept, not lost.
    pay(kItem);
    wait(2);
    EXPECT_FALSE(Wheel::isPeriodSpedUp());
    ASSERT_NE(PurchaseShopHandler::getPendingInAppPurchaseItem(), nullptr);

    // Redeeming applies the speed-up and clears the pending item, so one payment cannot be used
    // twice.
    Wheel::startOfferByPendingIAPItemObjectId(popupLayer(), kItem, {});
    EXPECT_TRUE(Wheel::isPeriodSpedUp());
    EXPECT_EQ(PurchaseShopHandler::getPendingInAppPurchaseItem(), nullptr);
}

TEST_F(WheelPurchaseTest, TheBackKeyDoesNotUndoAPayment) {
    pay(kItem);
    pressBack();
    wait(2);
    EXPECT_TRUE(Wheel::isPeriodSpedUp());
    // The press is still unanswered, because the purchase leads on instead of ending at the back
    // key.
    EXPECT_EQ(m_finished, 0);
    EXPECT_EQ(PurchaseShopHandler::getPendingInAppPurchaseItem(), nullptr);
}

// A failure and a store that never answers both give the offer back for another try, the second with the alert.
TEST_F(WheelPurchaseTest, ThePurchaseEndsItsWaitAtAFailureOrAfterItsTime) {
    ASSERT_TRUE(scene().find("CommonLoadingLayer"));
    // The failure names the item "x" instead of kItem, and still ends the wait.
    phone().reply("onFailure", json(R"({"purchasedID": "x", "message": "no"})"));
    step();
    EXPECT_FALSE(scene().find("CommonLoadingLayer"));

    press("offerButton");
    ASSERT_TRUE(scene().find("CommonLoadingLayer"));
    wait(LoadingWait::kDefaultTimeoutSeconds);
    EXPECT_FALSE(scene().find("CommonLoadingLayer"));
    EXPECT_EQ(textOf("common_popup_title"), "STORE");
    press("Btn_Ok");
    // Neither ending closed the offer, so the press has not been answered.
    EXPECT_EQ(m_finished, 0);
    // A payment after the timeout is treated like one after the back key: it stays pending and
    // speeds up nothing.
    pay(kItem);
    wait(2);
    EXPECT_FALSE(Wheel::isPeriodSpedUp());
    EXPECT_NE(PurchaseShopHandler::getPendingInAppPurchaseItem(), nullptr);
}

} // namespace
