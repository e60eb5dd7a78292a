/*
 * Carries purchases between the native store module and the game, keeping the paid but ungranted
 * ones in a list that is mirrored on disk. Requests leave through the bridge, and the replies
 * arrive in callbacks registered by the constructor. A successful purchase is checked for repeats,
 * added to the list and saved before the listener hears of it. The game then grants it and calls
 * removeIncompletePurchase(), which marks the order in the settings and takes it off the list.
 * Those marks and the list together decide whether a later reply is a repeat.
 */
#include "moduleinapppurchase/cpp/IAPHandler.h"

#include "core/analytics/AnalyticsHandler.h"
#include "core/analytics/SHA256.h"
#include "core/common/AppEvents.h"
#include "engine/bridge/Bridge.h"
#include "engine/files/FileSystem.h"
#include "engine/files/JsonValue.h"
#include "engine/files/PropertyList.h"
#include "engine/files/Settings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fmt/format.h>

namespace zx {

using namespace engine;

namespace {

constexpr std::string_view kReceiver = "ndk-receiver-iap-module";
constexpr std::string_view kReplyGroup = "IAPHandler";
constexpr std::string_view kTransactionCountKey = "TRANSACTION_NUM";

std::string pendingFile() {
    return files().writablePath() + "ModuleInAppPurchase/PendingPurchases.plist";
}

std::string productIdOf(const Value& purchase) {
    return purchase["purchasedID"].asString();
}

// The store's own names for an order, where it gives them: one that comes again under either is the same order.
constexpr std::array kOrderIdKeys{"purchaseToken", "orderId"};

// How the settings store remembers granted orders, without giving their tokens away. An order that the store names
// in no way is known by the whole of its reply, so that at least an exact repeat is caught.
std::vector<std::string> grantKeysOf(const Value& purchase) {
    // Up to four keys: two names, each looked up in the receipt and in the reply itself. The name
    // is part of the hashed text but the place is not, so a token gives the same key wherever it
    // stands, while an orderId with the same text as a purchaseToken gives another.
    std::vector<std::string> keys;
    for (const Value* place : {&purchase["receiptInfo"], &purchase})
        for (const char* name : kOrderIdKeys)
            if (const std::string id = (*place)[name].asString(); !id.empty())
                keys.push_back(fmt::format("GRANTED_ORDER_{}", SHA256()(fmt::format("{}:{}", name, id))));
    if (keys.empty())
        keys.push_back("GRANTED_ORDER_" + SHA256()(toJson(purchase)));
    return keys;
}

// Earlier versions remembered a granted order by its product and its whole receipt.
std::string receiptKeyOf(const Value& purchase) {
    const Value& receipt = purchase["receiptInfo"];
    // Without a receipt the key is empty and isGranted() passes over it. A key made from the
    // product alone would make every later purchase of that product look granted.
    return receipt.asMap().empty() ? "" : "GRANTED_RECEIPT_" + SHA256()(productIdOf(purchase) + toJson(receipt));
}

// One known key is enough, since a repeat may carry only some of the names that the first reply
// had. The receipt key is only read here; new grants are marked with the keys from grantKeysOf().
bool isGranted(const Value& purchase) {
    const std::string legacyKey = receiptKeyOf(purchase);
    return (!legacyKey.empty() && settings().contains(legacyKey)) ||
           std::ranges::any_of(grantKeysOf(purchase), [](const std::string& key) { return settings().contains(key); });
}

// Compares two replies directly, for orders that are still pending and so have no mark in the
// settings yet. A single shared key makes them the same order.
bool isSameOrder(const Value& one, const Value& other) {
    const std::vector<std::string> keys = grantKeysOf(other);
    return std::ranges::any_of(grantKeysOf(one), [&](const std::string& key) { return std::ranges::count(keys, key); });
}

} // namespace

int priceInCents(float price) {
    // Rounding comes before the conversion to int because a float price is rarely exact: 4.99f
    // times 100 is about 498.99998, which would be cut to 498 instead of giving 499.
    return Value(std::round(double{price} * 100)).asInt();
}

IAPHandler::IAPHandler(IAPListener& listener) : m_listener(&listener) {
    const auto on = [](std::string_view reply, Bridge::Callback callback) {
        bridge().addCallback(kReplyGroup, reply, std::move(callback));
    };
    on("onProductRequestSuccess", [this](const Value& reply) { onProductList(reply); });
    on("onProductRequestFailure",
       [this](const Value& reply) { m_listener->onProductRequestFailure(reply["message"].asString()); });
    on("onSuccess", [this](const Value& reply) { onPurchased(reply); });
    // Failures and cancellations are passed on only once a product list has arrived.
    on("onFailure", [this](const Value& reply) {
        if (!m_products.empty())
            m_listener->onFailure(productOf(reply), reply["message"].asString());
    });
    on("onCanceled", [this](const Value& reply) {
        if (!m_products.empty())
            m_listener->onCanceled(productOf(reply));
    });
    // Brings back the orders left by earlier runs, so that isRepeat() can compare new replies with
    // them.
    loadIncompletePurchases();
}

IAPHandler::~IAPHandler() {
    // The callbacks hold this object's address, so the whole group has to go before the object
    // does.
    bridge().removeGroup(kReplyGroup);
}

void IAPHandler::init(const std::vector<std::string>& productIds) {
    bridge().send(kReceiver, "initIAP", {{"products", ValueList(productIds.begin(), productIds.end())}});
}

void IAPHandler::purchase(const std::string& productId, const PurchaseGrants& grants) {
    ValueMap request{{"productID", productId}};
    if (!grants.empty())
        request.emplace("grants", grants);
    bridge().send(kReceiver, "purchaseProduct", request);
}

void IAPHandler::onProductList(const Value& reply) {
    // A new list replaces the old one, and a product that it leaves out is unknown from then on.
    // If an identifier comes twice, emplace() keeps the first entry.
    m_products.clear();
    for (const Value& entry : reply["products"].asList()) {
        const std::string id = entry["productIdentifier"].asString();
        m_products.emplace(id, Product{id, entry["title"].asString(), entry["description"].asString(),
                                       entry["price"].asFloat(), entry["priceStr"].asString(),
                                       entry["currencyCode"].asString(), entry["currencySymbol"].asString()});
    }
    m_listener->onProductRequestSuccess(m_products);
}

void IAPHandler::onPurchased(const Value& purchase) {
    if (isRepeat(purchase))
        return;
    // Saved before the listener is told, so that an order survives if the app stops during the
    // call. The listener may also remove it within that call, which needs it to be in the list
    // already.
    m_pendingPurchases.push_back(purchase);
    saveIncompletePurchases();
    // A purchase of a product not on the list is not announced. It stays pending and can be found
    // through getPendingProductIds().
    if (m_products.contains(productIdOf(purchase)))
        m_listener->onSuccess(productOf(purchase));
}

// Covers both stages of an order: granted ones are marked in the settings, paid but ungranted ones
// are still in the list.
bool IAPHandler::isRepeat(const Value& purchase) const {
    return isGranted(purchase) || std::ranges::any_of(m_pendingPurchases, [&](const Value& pending) {
               return isSameOrder(pending, purchase);
           });
}

Product IAPHandler::productOf(const Value& purchase) const {
    const auto found = m_products.find(productIdOf(purchase));
    return found == m_products.end() ? Product() : found->second;
}

// One entry for each purchase, so a product bought twice and not yet granted appears twice.
std::vector<std::string> IAPHandler::getPendingProductIds() const {
    std::vector<std::string> ids;
    std::ranges::transform(m_pendingPurchases, std::back_inserter(ids), productIdOf);
    return ids;
}

bool IAPHandler::removeIncompletePurchase(const std::string& productId) {
    // Purchases are appended as they arrive, so the first match is the oldest.
    const auto found = std::ranges::find(m_pendingPurchases, productId, productIdOf);
    if (found == m_pendingPurchases.end())
        return false;
    // Taken out of the list before the erase, because the steps below still need the reply.
    const Value purchase = std::move(*found);
    m_pendingPurchases.erase(found);
    // Marked before the dispatch: the order has left the pending list, so only these marks
    // identify a repeat from here on.
    for (const std::string& key : grantKeysOf(purchase))
        settings().setBool(key, true);
    postPurchaseAnalyticsEvent(purchase);
    dispatch(kInAppPurchaseDone, productId);
    saveIncompletePurchases();
    return true;
}

void IAPHandler::postPurchaseAnalyticsEvent(const Value& purchase) const {
    const Product product = productOf(purchase);
    // The count is kept in the settings and so runs on across starts of the app; the first
    // purchase is number 1. If the product is not on the current list, productOf() gives an empty
    // one and the event carries an amount of 0.
    const int transaction = settings().getInt(kTransactionCountKey) + 1;
    settings().setInt(kTransactionCountKey, transaction);
    AnalyticsHandler::postBusinessEvent({{"event_name", "purchase"},
                                         {"event_id", "Bundle:" + productIdOf(purchase)},
                                         {"amount", priceInCents(product.m_price)},
                                         {"currency", product.m_currencyCode},
                                         {"transaction_num", transaction},
                                         {"receipt_info", purchase["receiptInfo"].asMap()},
                                         {"content_id", product.m_productIdentifier}},
                                        /*sendNow=*/true);
}

// A pending file that could not be written again after a grant still lists the order.
void IAPHandler::loadIncompletePurchases() {
    const Value saved = readPropertyList(pendingFile());
    for (const Value& purchase : saved.asList())
        if (!isRepeat(purchase))
            m_pendingPurchases.push_back(purchase);
}

void IAPHandler::saveIncompletePurchases() const {
    writePropertyList(pendingFile(), m_pendingPurchases);
}

} // namespace zx
