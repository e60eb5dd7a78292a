#pragma once

#include "core/config/RemoteClass.h"
#include "engine/base/Subscription.h"
#include "moduleinapppurchase/cpp/IAPPromo/IAPPromoManager.h"

namespace zx {

// All promotions. The backend's changes to them apply at the next start.
class IAPPromoSystemManager {
public:
    using Promotion = std::shared_ptr<IAPPromoManager>;

    void initialize();
    void validatePromotions(const ShopItems& items);

    // Each gives null when there is none, and otherwise the first by name.
    // In any case.
    Promotion getIapPromotionWithName(const std::string& name) const;
    // One whose countdown is running.
    Promotion getActiveTimeLimitedIAPPromotion() const;
    // One that is validated and within its limits.
    Promotion getActiveLowCoinPromotion() const;

private:
    void loadParseLocalConfiguration(const engine::ValueList& rows);

    RemoteClass m_remote{"IAPPromo", "IAPPromo/IAPPromo.plist"};
    // By lower-case name.
    std::map<std::string, Promotion> m_promotions;
    engine::Subscription m_newSession;
};

} // namespace zx
