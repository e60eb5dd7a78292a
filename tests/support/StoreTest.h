/*
 * Lets a test play the store's side of a purchase. openStore() starts the shop and answers its
 * product request with prices, pay() reports a purchase as successful, and press() taps through
 * the popups. What the player gains shows in m_wallet, or in m_rewards when the test passes
 * recordReward() as the callback.
 */
#pragma once

#include "core/common/AppEvents.h"
#include "core/common/ViewManager.h"
#include "core/popups/ModalLayer.h"
#include "engine/ui/Label.h"
#include "moduleinapppurchase/cpp/PurchaseShopHandler.h"
#include "support/ModuleTest.h"

namespace testing_support {

// A ModuleTest with a popup layer, for a shop whose store the test plays.
class StoreTest : public ModuleTest {
protected:
    using Reward = std::pair<zx::Currency, std::int64_t>;
    static constexpr Reward kNothing{zx::Currency::Coins, 0};

    // Adds up what it is given and ignores the two flags. It reports a player who does not pay,
    // even after pay().
    struct Wallet : zx::IInAppEngineDelegate {
        std::int64_t getGemsAmount() const override { return gems; }
        void addGems(std::int64_t amount, bool, bool) override { gems += amount; }
        void addCredits(std::int64_t amount, bool, bool) override { credits += amount; }
        bool isPayingUser() const override { return false; }

        std::int64_t credits = 0;
        std::int64_t gems = 0;
    };

    StoreTest() { showLobby(); }

    static void showLobby() {
        auto* lobby = engine::create<zx::AppScene>(zx::SceneKind::Lobby);
        lobby->add<engine::Layer>()->setName(zx::ViewManager::POPUP_LAYER_NAME);
        zx::ViewManager::showScene(lobby);
        step();
    }

    // Starts the shop, and prices each product at the cents that end its id.
    void openStore() {
        // Initialising comes first, because sendPrices() answers the initIAP message that the shop
        // sends.
        zx::PurchaseShopHandler::initialize(m_wallet);
        sendPrices();
    }
    void sendPrices() {
        engine::ValueList products;
        // Takes the latest request; back() needs at least one to have been sent.
        const engine::Value request = phone().sent("initIAP").back();
        for (const engine::Value& id : request["products"].asList()) {
            // An id ending in "_499" gives "499" after the last underscore, and so a price of
            // 4.99. The part after it must start with a number, or std::stod throws.
            const double price = std::stod(id.asString().substr(id.asString().rfind('_') + 1)) / 100;
            products.emplace_back(
                engine::ValueMap{{"productIdentifier", id}, {"price", price}, {"currencyCode", "EUR"}});
        }
        phone().reply("onProductRequestSuccess", engine::ValueMap{{"products", products}});
    }
    static std::string productOf(std::string_view objectId) {
        // The result is used unchecked, so the object id must be one the shop knows.
        return zx::PurchaseShopHandler::getShopItemByObjectId(objectId)->m_productId;
    }
    // Give each purchase its own order to make receipts differ; repeated calls with the default
    // send the same receipt for a product.
    void pay(std::string_view objectId, int order = 1) {
        phone().reply("onSuccess", engine::ValueMap{{"purchasedID", productOf(objectId)},
                                                    {"receiptInfo", engine::ValueMap{{"order", order}}}});
    }

    zx::RewardCallback recordReward() {
        // The callback captures this, so it must not be called after the test has ended.
        return [this](zx::Currency currency, std::int64_t amount) { m_rewards.emplace_back(currency, amount); };
    }

    static engine::Node* popupLayer() { return zx::ViewManager::getPopupLayer(); }
    static std::size_t popupCount() { return popupLayer()->children().size(); }
    static std::string textOf(std::string_view path) { return scene().require<engine::Label>(path)->text(); }
    // Lets popups arrive before the tap, and leave after it.
    static void press(std::string_view path) {
        wait(1);
        tap(scene().require(path));
        wait(1.5);
    }

    // Shared with the shop, so the test reads the same balances that the shop changes.
    std::shared_ptr<Wallet> m_wallet = std::make_shared<Wallet>();
    std::vector<Reward> m_rewards;
};

} // namespace testing_support
