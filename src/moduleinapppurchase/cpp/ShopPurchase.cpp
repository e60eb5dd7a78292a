/*
 * Runs one purchase through the shop's handler and turns its events into a single Result. The
 * subscriptions live from start until finish or stop, and the product's id is held from success
 * until the owner has granted the goods and calls consume.
 */
#include "moduleinapppurchase/cpp/ShopPurchase.h"

#include "core/common/AppEvents.h"
#include "moduleinapppurchase/cpp/PurchaseShopHandler.h"

namespace zx {

void ShopPurchase::start(std::string_view objectId, const PurchaseGrants& grants,
                         std::function<void(Result)> onResult) {
    using Shop = PurchaseShopHandler;
    // A start while another purchase is under way drops that one's listeners, and its callback is
    // replaced without being called.
    m_storeEvents.clear();
    m_onResult = std::move(onResult);
    if (!Shop::isItemAvailableWithSuchObjectId(objectId)) {
        finish(Result::Failed);
        return;
    }
    const auto onSuccess = [this, wanted = Shop::getShopItemByObjectId(objectId)->m_productId](const Product& product) {
        if (product.m_productIdentifier != wanted)
            return;
        // Set before finish, because the callback may call consume at once, which needs the id.
        m_boughtProductId = wanted;
        finish(Result::Bought);
    };
    m_storeEvents += engine::listen(Shop::ShopSucceedEvent, kDefaultPriority, onSuccess);
    m_storeEvents += engine::listen(Shop::ShopCancelledEvent, kDefaultPriority, [this] { finish(Result::Cancelled); });
    m_storeEvents += engine::listen(Shop::ShopFailedEvent, kDefaultPriority, [this] { finish(Result::Failed); });
    // Comes after the subscriptions, so that an answer given during this call is heard too.
    Shop::purchaseForShopItemByObjectId(objectId, grants);
}

void ShopPurchase::consume() {
    // The exchange empties the id, so a second consume does nothing.
    if (!m_boughtProductId.empty())
        PurchaseShopHandler::removeFromPending(std::exchange(m_boughtProductId, {}));
}

void ShopPurchase::stop() {
    m_storeEvents.clear();
    m_onResult = nullptr;
}

void ShopPurchase::finish(Result result) {
    // Dropped before the callback runs; the other way round, a purchase started from the callback
    // would lose its new listeners.
    m_storeEvents.clear();
    engine::invokeOnce(m_onResult, result);
}

} // namespace zx
