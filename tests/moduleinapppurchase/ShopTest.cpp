/*
 * Takes purchases from the catalogue and the shop popups through the store's replies to the
 * pending list and the reward. The first two tests build a ShopCatalogue directly; the others open
 * the store, press buttons and send replies in the phone's name. A payment first becomes pending
 * and is paid out when it is collected or consumed, which is why many tests look at the pending
 * item after a popup has gone. Popups that wait for prices or for a payment must end that wait
 * once, at an answer or at their time. Receipts are remembered in the settings, so that repeats do
 * not count.
 */
#include "core/common/LoadingWait.h"
#include "engine/files/Settings.h"
#include "moduleinapppurchase/cpp/LowCurrencyHandler.h"
#include "moduleinapppurchase/cpp/ShopPurchase.h"
#include "support/StoreTest.h"

namespace zx {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using Shop = PurchaseShopHandler;
using ShopTest = testing_support::StoreTest;

Value pack(const std::string& id, int amount, ValueMap columns = {}) {
    // insert leaves keys that are already there, so the columns given by a test win over these;
    // pack "g" keeps its "cake" in this way.
    columns.insert({{"objectId", id}, {"ProductID_Android", id}, {"RewardType", "COINS"}, {"RewardAmount", amount}});
    return columns;
}

std::string idsOf(const ShopItems& items) {
    std::string ids;
    for (const ShopItemModel& item : items)
        ids += item.m_objectId;
    return ids;
}

TEST(ShopCatalogue, PricesPacksAndMeasuresThemAgainstTheCheapestListedOne) {
    ShopCatalogue catalogue({pack("a", 100), pack("b", 1000), pack("c", 150), pack("d", 0),
                             pack("e", 5000, {{"Shop", false}}), pack("f", 7), pack("g", 9, {{"RewardType", "cake"}})});
    catalogue.applyProducts({{"a", {.m_price = 0.99f, .m_priceStr = "$0.99", .m_currencyCode = "USD"}},
                             {"b", {.m_priceStr = "$4.99", .m_currencyCode = "USD"}},
                             {"c", {.m_price = 1.99f, .m_priceStr = "1,99", .m_currencyCode = "EUR"}},
                             {"d", {.m_price = 0.5f}},
                             {"e", {.m_price = 0.1f}},
                             {"g", {.m_price = 0.1f}}});

    // The order is by falling amount: 5000, 1000, 150, 100, 0. Pack f has no product from the
    // store and g has an unknown reward, so both are dropped.
    EXPECT_EQ(idsOf(catalogue.items()), "ebcad");
    // Pack a is the measure, at 0.99 for 100 coins. At that rate the 1000 coins of b would cost
    // 9.90; 4.99 is about half, hence 50. Pack c costs more than a's rate and gets 0, as does d
    // with no coins. Pack e is cheaper still but not listed in the shop; as the measure it would
    // leave b with nothing.
    for (const auto& [id, percent] : {std::pair{"a", 0}, {"b", 50}, {"c", 0}, {"d", 0}, {"e", 0}})
        EXPECT_EQ(catalogue.findByObjectId(id)->m_freePercent, percent) << id;
    EXPECT_EQ(catalogue.findByObjectId("a")->m_priceText, "$0.99");
    // The store's text "1,99" names no currency, so the text is built from the code and the
    // number, while "$0.99" is kept as it came.
    EXPECT_EQ(catalogue.findByObjectId("c")->m_priceText, "EUR 1.99");
    // The store gave no number for b, so its price has to be read from "$4.99".
    EXPECT_EQ(priceInCents(catalogue.findByObjectId("b")->m_price), 499);
}

TEST(ShopCatalogue, FillsEachShopToItsCapacity) {
    ValueList rows{pack("m", 1, {{"Shop", false}, {"MiniShop", true}}), pack("x", 99, {{"RewardType", "Gems"}})};
    for (int amount = 2; amount <= 9; ++amount)
        rows.push_back(pack(std::to_string(amount), amount));
    const ShopCatalogue catalogue(rows);

    // Eight coin packs are listed and the six largest fit. Pack m has Shop set to false and is
    // left to the mini shop.
    EXPECT_EQ(idsOf(catalogue.mainShopItems(ShopItemRewardType::Coins)), "987654");
    EXPECT_EQ(idsOf(catalogue.mainShopItems(ShopItemRewardType::Gems)), "x");
    // The mini shop holds three: m, which asks for it, and then the largest coin packs of the main
    // shop to fill the rest. They stand by rising amount, 1, 8, 9.
    EXPECT_EQ(idsOf(catalogue.miniShopItems()), "m89");
}

TEST_F(ShopTest, AReceiptCountsOnceButAProductMayBeBoughtAgain) {
    openStore();
    // Order 1 comes twice and counts once; order 2 is a new purchase of the same product. That
    // leaves two pending, so two removals succeed and a third finds nothing.
    for (const int order : {1, 1, 2})
        pay("coins1", order);
    EXPECT_TRUE(Shop::removeFromPending(productOf("coins1")));
    // Order 1 has been removed by now, but it must stay known: sending it again adds nothing.
    pay("coins1", 1);
    EXPECT_TRUE(Shop::removeFromPending(productOf("coins1")));
    EXPECT_FALSE(Shop::removeFromPending(productOf("coins1")));
    EXPECT_EQ(settings().getInt("TRANSACTION_NUM"), 2);
}

TEST_F(ShopTest, AnOrderPaysOnceWhateverFormItComesAgainIn) {
    struct Silent : IAPListener {
        void onSuccess(const Product&) override {}
        void onFailure(const Product&, const std::string&) override {}
        void onCanceled(const Product&) override {}
    } listener;
    auto store = std::make_unique<IAPHandler>(listener);
    const auto deliver = [](const char* reply) { testing_support::RecordingPlatform::reply("onSuccess", json(reply)); };
    struct Case {
        const char* first;
        const char* again;
    };
    // The later forms differ from the first in what they carry: in "b" a new field is added beside
    // the same order, in "c" the order is missing and the token alone tells, and in "d" the order
    // stands outside the receipt.
    for (const auto& [first, again] : {
             // The store names it in no way: only an exact repeat can be told.
             Case{R"({"purchasedID": "a"})", R"({"purchasedID": "a"})"},
             Case{R"({"purchasedID": "b", "receiptInfo": {"orderId": "GPA.1"}})",
                  R"({"purchasedID": "b", "receiptInfo": {"orderId": "GPA.1", "acknowledged": true}})"},
             Case{R"({"purchasedID": "c", "receiptInfo": {"orderId": "GPA.2", "purchaseToken": "t"}})",
                  R"({"purchasedID": "c", "receiptInfo": {"purchaseToken": "t", "purchaseTime": 1799841600123}})"},
             Case{R"({"purchasedID": "d", "orderId": "GPA.3"})", R"({"purchasedID": "d", "orderId": "GPA.3"})"},
         }) {
        const std::string productId = json(first)["purchasedID"].asString();
        deliver(first);
        deliver(again);
        EXPECT_THAT(store->getPendingProductIds(), ElementsAre(productId));
        // Removing the purchase must not forget its order, or the next delivery would pay again.
        EXPECT_TRUE(store->removeIncompletePurchase(productId));
        deliver(again);
        // The old handler is destroyed first, as at the end of a run; a plain assignment would
        // build the new one while the old still lived. What the new one knows of earlier orders
        // has to come from storage.
        store.reset();
        store = std::make_unique<IAPHandler>(listener);
        deliver(again);
        deliver(first);
        EXPECT_THAT(store->getPendingProductIds(), IsEmpty()) << first;
    }
    // One transaction for each of the four cases, however often its order was delivered.
    EXPECT_EQ(settings().getInt("TRANSACTION_NUM"), 4);
}

TEST_F(ShopTest, TwoPopupsForOnePendingPurchasePayOnce) {
    openStore();
    pay("coins1");
    pay("gems1");
    // The latest payment is offered first, so both popups are for gems1.
    for (int i = 0; i < 2; ++i)
        Shop::showPendingPurchaseCollectPopup(popupLayer(), recordReward(), *Shop::getPendingInAppPurchaseItem());
    press("collectButton");
    press("collectButton");
    // The first collect takes the 40 gems out of pending. The second finds nothing left and
    // answers with 0, and coins1 is untouched.
    EXPECT_THAT(m_rewards, ElementsAre(Reward{Currency::Gems, 40}, Reward{Currency::Gems, 0}));
    EXPECT_EQ(Shop::getPendingInAppPurchaseItem()->m_objectId, "coins1");
}

TEST_F(ShopTest, APopupIsLockedUntilTheStoreAnswersEvenForAnUnknownProduct) {
    openStore();
    Shop::showPurchaseShopUI(popupLayer(), recordReward());
    press("coins1/buy_button");
    // The purchase is under way, so neither the back key nor the close button may end the popup or
    // answer its caller.
    pressBack();
    press("close_btn");
    EXPECT_THAT(m_rewards, IsEmpty());

    // The reply names a product the shop does not know and still unlocks the popup. Sending it
    // twice must not lead to a second answer.
    for (int i = 0; i < 2; ++i)
        phone().reply("onCanceled", json(R"({"purchasedID": "unheard of"})"));
    press("close_btn");
    EXPECT_THAT(m_rewards, ElementsAre(kNothing));
    EXPECT_EQ(popupCount(), 0);
}

TEST_F(ShopTest, APurchaseOutlivesThePopupThatBeganIt) {
    openStore();
    Shop::showMiniShopUI(popupLayer(), recordReward());
    press("coins2/buy_button");
    // The new scene takes the popup with it. The payment and the prices then arrive with no popup
    // to hear them: the caller gets no answer, and the purchase waits as pending.
    showLobby();
    pay("coins2");
    sendPrices();
    EXPECT_THAT(m_rewards, IsEmpty());
    EXPECT_EQ(Shop::getPendingInAppPurchaseItem()->m_objectId, "coins2");
}

TEST_F(ShopTest, AShopWaitsForThePrices) {
    Shop::initialize(m_wallet);
    Shop::showMiniShopUI(popupLayer(), recordReward());
    // The popup is already in the scene but hidden, since it has no prices to show yet.
    EXPECT_FALSE(scene().find("MiniShopUI")->isVisible());
    sendPrices();
    EXPECT_EQ(popupCount(), 1);

    // Going on from the mini shop to the main shop is not an answer; the caller hears once, when
    // the main shop closes.
    press("shop_btn");
    press("close_btn");
    EXPECT_THAT(m_rewards, ElementsAre(kNothing));
    EXPECT_EQ(popupCount(), 0);
}

// A failure and a store that never answers both give the popup back, with the alert; a payment that comes later still
// stays pending.
TEST_F(ShopTest, APurchaseEndsItsWaitAtAFailureOrAfterItsTime) {
    openStore();
    Shop::showPurchaseShopUI(popupLayer(), recordReward());
    // In the first round the failure names "x" and not the product being bought, and still ends
    // the wait. In the second nothing comes and the time runs out. The same popup serves both
    // rounds, so it must be usable again after the alert.
    for (const bool answers : {true, false}) {
        press("coins1/buy_button");
        ASSERT_TRUE(scene().find("CommonLoadingLayer"));
        if (answers)
            phone().reply("onFailure", json(R"({"purchasedID": "x", "message": "no"})"));
        else
            wait(LoadingWait::kDefaultTimeoutSeconds);
        step();
        EXPECT_FALSE(scene().find("CommonLoadingLayer")) << answers;
        EXPECT_EQ(textOf("common_popup_title"), "STORE") << answers;
        press("Btn_Ok");
    }
    pay("coins1");
    press("close_btn");
    EXPECT_THAT(m_rewards, ElementsAre(kNothing));
    EXPECT_EQ(Shop::getPendingInAppPurchaseItem()->m_objectId, "coins1");
    EXPECT_EQ(popupCount(), 0);
}

// Prices that fail or do not come close the shop, with the alert; those that come later are kept.
TEST_F(ShopTest, AShopEndsItsWaitForThePricesAtAFailureOrAfterItsTime) {
    // The store is started without prices, so each shop opened in the loop has to wait for them.
    Shop::initialize(m_wallet);
    for (const bool answers : {true, false}) {
        Shop::showMiniShopUI(popupLayer(), recordReward());
        step();
        ASSERT_TRUE(scene().find("CommonLoadingLayer"));
        if (answers)
            phone().reply("onProductRequestFailure", json(R"({"message": "closed"})"));
        else
            wait(LoadingWait::kDefaultTimeoutSeconds);
        step();
        EXPECT_FALSE(scene().find("CommonLoadingLayer")) << answers;
        EXPECT_EQ(textOf("common_popup_title"), "STORE") << answers;
        press("Btn_Ok");
        EXPECT_EQ(popupCount(), 0) << answers;
    }
    sendPrices();
    Shop::showMiniShopUI(popupLayer(), recordReward());
    press("close_btn");
    // One answer for each of the two shops that gave up, and one for the last shop, which opened
    // on the late prices and was closed by hand.
    EXPECT_THAT(m_rewards, ElementsAre(kNothing, kNothing, kNothing));
}

TEST_F(ShopTest, ASingleItemIsAnsweredOnceAndOnlyForItsProduct) {
    using enum ShopPurchase::Result;
    std::vector<ShopPurchase::Result> results;
    const auto record = [&](ShopPurchase::Result result) { results.push_back(result); };
    ShopPurchase purchase;
    // The store is not open yet, so this start is answered with Failed, and the same object can be
    // started again below.
    purchase.start("offer_win", {}, record);

    openStore();
    purchase.start("offer_win", {}, record);
    // Another product's payment neither answers the waiting purchase nor is used up by consume:
    // coins1 is still pending at the end.
    pay("coins1");
    purchase.consume();
    EXPECT_THAT(results, ElementsAre(Failed));
    pay("offer_win");
    // The purchase has had its answer, so a later cancel adds nothing.
    phone().reply("onCanceled");
    EXPECT_THAT(results, ElementsAre(Failed, Bought));

    EXPECT_EQ(Shop::getPendingInAppPurchaseItem()->m_objectId, "offer_win");
    // Bought leaves the product pending until consume takes it out, which gives the caller time to
    // hand over what was bought first.
    purchase.consume();
    EXPECT_EQ(Shop::getPendingInAppPurchaseItem()->m_objectId, "coins1");
}

// The store's own list may have changed since the game read its rows, so the game tells what it will pay.
TEST_F(ShopTest, ThePurchaseRequestTellsTheStoreWhatItPays) {
    openStore();
    const Value boost = ValueMap{{"offer", "WinMultiplier"}, {"multiplier", 4}};
    const auto lastRequest = [this] { return phone().sent("purchaseProduct").back(); };

    Shop::showPurchaseShopUI(popupLayer(), recordReward());
    press("coins1/buy_button");
    const ValueMap coins{{"coins", Shop::getShopItemByObjectId("coins1")->m_rewardAmount}};
    EXPECT_EQ(lastRequest(), Value(ValueMap{{"productID", productOf("coins1")}, {"grants", coins}}));
    // The popup stays locked until the store answers, so the cancel has to come before the close
    // button can work.
    phone().reply("onCanceled", ValueMap{{"purchasedID", productOf("coins1")}});
    press("close_btn");

    ShopPurchase purchase;
    purchase.start("offer_win", boost.asMap(), [](ShopPurchase::Result) {});
    // The single offer passes on what its caller says it grants.
    EXPECT_EQ(lastRequest()["grants"], boost);
    // A pack tells its own amount, whatever its buyer says.
    purchase.start("gems3", boost.asMap(), [](ShopPurchase::Result) {});
    EXPECT_EQ(lastRequest()["grants"], Value(ValueMap{{"gems", 250}}));
}

TEST_F(ShopTest, LowOnGemsLeadsToTheirTabAndCreditsThePurchase) {
    openStore();
    std::vector<bool> visits;
    const auto ask = [&] {
        LowCurrencyHandler::showLowCurrencyPopup(LowCurrencyType::Gems, popupLayer(),
                                                 [&](bool visited) { visits.push_back(visited); });
        wait(1);
    };
    ask();
    // Leaving by the back key answers false. The second visit goes on to the shop, where gems3 can
    // be pressed without choosing a tab first.
    pressBack();
    wait(1);
    ask();
    press("Btn_Ok");
    press("gems3/buy_button");
    pay("gems3");
    press("collectButton");

    EXPECT_THAT(visits, ElementsAre(false, true));
    // The gems go into the wallet itself, as the caller learns only whether the shop was visited.
    // Collecting also closes the shop.
    EXPECT_EQ(m_wallet->gems, 250);
    EXPECT_EQ(popupCount(), 0);
}

} // namespace
} // namespace zx
