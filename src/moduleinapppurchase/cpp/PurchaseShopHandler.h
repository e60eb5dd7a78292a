#pragma once

#include "core/common/LoadingWait.h"
#include "engine/base/Events.h"
#include "moduleinapppurchase/cpp/IAPPromo/IAPPromoSystemManager.h"
#include "moduleinapppurchase/cpp/IInAppEngineDelegate.h"
#include "moduleinapppurchase/cpp/ShopCatalogue.h"

namespace zx {

class ShopUI;

// Whether the store has sent its prices. Nothing can be bought before.
enum class ShopState { Ready = 1, Requested = 2, NotRequested = 3 };

// The tabs of the main shop.
enum class eShopType { Credits = 0, Gems = 1 };

// The shop: its catalogue, its popups and its promotions. It never credits the wallet itself. Whatever shows a popup
// takes a callback, which is called once: with what the player has bought, or with an amount of 0, at once when there
// is nothing to show. To sell an item from a popup of your own, use ShopPurchase.
class PurchaseShopHandler : private IAPListener {
public:
    // The store's answers while no shop popup is buying. A failure carries the store's message.
    static constexpr engine::Event<Product> ShopSucceedEvent{"ShopSucceedEvent"};
    static constexpr engine::Event<Product> ShopCancelledEvent{"ShopCancelledEvent"};
    static constexpr engine::Event<std::string> ShopFailedEvent{"ShopFailedEvent"};

    static PurchaseShopHandler* getInstance();
    static void initialize(std::shared_ptr<IInAppEngineDelegate> delegate);

    // Shops
    static void showPurchaseShopUI(engine::Node* parent, RewardCallback onDone, eShopType tab = eShopType::Credits);
    static void showMiniShopUI(engine::Node* parent, RewardCallback onDone);

    // Promotions
    // Null when no countdown is running.
    static std::shared_ptr<IAPPromoManager> getActiveTimeLimitedIAPPromotion();
    static void showCurrentActiveTimeLimitedPromotion(engine::Node* parent, RewardCallback onDone);
    // Asking starts the promotion's countdown, if that is due.
    static bool canShowPlacementPromotion(const std::string& name);
    static void showPlacementPromotion(engine::Node* parent, RewardCallback onDone, const std::string& name);
    // Counts a lost spin, and may offer coins to a player who is running low.
    static void endOfSpinNoWin(engine::Node* parent, std::int64_t credits, RewardCallback onDone);

    // Single items
    static bool isReady() { return getInstance()->m_state == ShopState::Ready; }
    // Null when there is none; good until the store next answers.
    static const ShopItemModel* getShopItemByObjectId(std::string_view objectId);
    static bool isItemAvailableWithSuchObjectId(std::string_view objectId);
    // Empty unless the item is available.
    static std::string getShopItemPriceByObjectId(std::string_view objectId);
    // Does nothing unless the item is available. The answer is one of the three events. The store is told what the
    // purchase pays: a pack's amount, or else `grants`, which the owner of an offer gives.
    static void purchaseForShopItemByObjectId(std::string_view objectId, const PurchaseGrants& grants = {});

    // Purchases that are paid for and not yet granted
    // The newest that passes the filter, if one is given; null when there is none.
    using ItemFilter = std::function<bool(const ShopItemModel&)>;
    static const ShopItemModel* getPendingInAppPurchaseItem(const ItemFilter& canBeGranted = {});
    // Books one as granted. False when none of that product is pending.
    static bool removeFromPending(const std::string& productId);
    // Books it when the player collects, and then calls back for the credit.
    static void showPendingPurchaseCollectPopup(engine::Node* parent, RewardCallback onDone, const ShopItemModel& item);

private:
    friend class ShopUI;

    static void addSearchPath();
    static void setupLocalization();
    void getConfigurationsFromParse();
    void loadLocalParseConfiguration();
    void requestProducts();

    void open(engine::Node* parent, ShopUI* popup);
    void showPromotion(engine::Node* parent, std::shared_ptr<IAPPromoManager> promotion, RewardCallback onDone);
    void loadShopData();
    void removeLoadingLayer();

    // For the popups
    void stopListening(const IAPListener& popup);
    void onShopUIClosed(const ShopUI& popup);

    void onSuccess(const Product& product) override;
    void onFailure(const Product& product, const std::string& message) override;
    void onCanceled(const Product& product) override;
    void onProductRequestSuccess(const Products& products) override;
    void onProductRequestFailure(const std::string& message) override;
    void onProductsGivenUp();

    RemoteClass m_remote{"InAppPurchase", "ModuleInAppPurchase/InAppPurchase.plist"};
    ShopCatalogue m_catalogue;
    IAPHandler m_iapHandler{*this};
    IAPPromoSystemManager m_promoSystem;
    ShopState m_state = ShopState::NotRequested;

    engine::WeakRef<ShopUI> m_currentShopUI;
    // Covers it while it waits for the prices.
    LoadingWait m_loadingLayer;
};

} // namespace zx
