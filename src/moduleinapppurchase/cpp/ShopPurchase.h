#pragma once

#include "engine/base/Subscription.h"
#include "moduleinapppurchase/cpp/IAPHandler.h"

#include <functional>
#include <string>

namespace zx {

// Buys one catalogue item for a popup that is not one of the shop's. As a member, it stops listening with its owner:
//     m_purchase.start(objectId, {{"offer", "respin"}, {"spins", 1}}, [this](ShopPurchase::Result result) {
//         if (result == ShopPurchase::Result::Bought) {
//             startOffer();
//             m_purchase.consume();
//         }
//     });
class ShopPurchase {
public:
    enum class Result { Bought, Cancelled, Failed };

    // Calls back once: at once, with Failed, when the item is not available. The success of another product is
    // ignored, and stays pending. `grants` tells the store what an item that starts an offer pays; a pack tells its
    // amount itself.
    void start(std::string_view objectId, const PurchaseGrants& grants, std::function<void(Result)> onResult);
    // Books what was bought as granted. Until then it is pending, and the lobby's next load offers it again.
    void consume();
    // Stops listening, with no call back: what the store answers later stays pending, and the lobby offers it then.
    void stop();

private:
    void finish(Result result);

    std::string m_boughtProductId;
    std::function<void(Result)> m_onResult;
    engine::Subscriptions m_storeEvents;
};

} // namespace zx
