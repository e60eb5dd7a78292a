#pragma once

#include "engine/base/Value.h"

namespace zx {

// One product of the store's list.
struct Product {
    std::string m_productIdentifier;
    std::string m_title;
    std::string m_description;
    float m_price = 0;
    std::string m_priceStr;
    std::string m_currencyCode;
    std::string m_currencySymbol;
};

// By identifier.
using Products = std::map<std::string, Product>;

// What the game will pay for a purchase, told to the store with it: the store's sheet names this, since the store's
// own list of products may have changed since the game read its rows. A pack says {"coins": 14000000} or
// {"gems": 110}; an offer {"offer": "XPMultiplier", "multiplier": 4}, {"offer": "respin", "spins": 1} or
// {"offer": "speedup", "everyMinutes": 10, "forMinutes": 120}.
using PurchaseGrants = engine::ValueMap;

// For analytics, to the nearest cent.
int priceInCents(float price);

// Hears the store's answers. A cancellation or a failure of an unknown product comes with an empty Product.
class IAPListener {
public:
    virtual ~IAPListener() = default;

    // The purchase is pending by now, and stays so until it is removed.
    virtual void onSuccess(const Product& product) = 0;
    virtual void onFailure(const Product& product, const std::string& message) = 0;
    virtual void onCanceled(const Product& product) = 0;

    virtual void onProductRequestSuccess(const Products& /*products*/) {}
    virtual void onProductRequestFailure(const std::string& /*message*/) {}
};

// The game's side of the app store. Every paid purchase is on disk from the moment that the store reports it until
// the game has granted it, and an order is accepted once, by its token or its id, however often and in whatever form
// the store repeats it, in this run or a later one: so money is neither lost nor doubled.
class IAPHandler {
public:
    explicit IAPHandler(IAPListener& listener);
    IAPHandler(const IAPHandler&) = delete;
    IAPHandler& operator=(const IAPHandler&) = delete;
    ~IAPHandler();

    // There is one at a time.
    IAPListener& getListener() const { return *m_listener; }
    void setListener(IAPListener& listener) { m_listener = &listener; }

    // Asks for these products' prices.
    void init(const std::vector<std::string>& productIds);
    void purchase(const std::string& productId, const PurchaseGrants& grants);

    // The products that are paid for and not yet granted, oldest first.
    std::vector<std::string> getPendingProductIds() const;
    // Books the oldest pending purchase of that product as granted. False when there is none.
    bool removeIncompletePurchase(const std::string& productId);

private:
    void onProductList(const engine::Value& reply);
    void onPurchased(const engine::Value& purchase);
    bool isRepeat(const engine::Value& purchase) const;
    Product productOf(const engine::Value& purchase) const;
    void postPurchaseAnalyticsEvent(const engine::Value& purchase) const;

    void loadIncompletePurchases();
    void saveIncompletePurchases() const;

    IAPListener* m_listener;
    Products m_products;
    // The store's replies, as they came.
    engine::ValueList m_pendingPurchases;
};

} // namespace zx
