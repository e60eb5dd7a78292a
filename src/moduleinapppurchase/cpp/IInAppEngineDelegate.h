#pragma once

#include "core/common/Currency.h"

#include <cstdint>

namespace zx {

// How the shop's modules reach the player's wallet.
class IInAppEngineDelegate {
public:
    virtual ~IInAppEngineDelegate() = default;

    virtual std::int64_t getGemsAmount() const = 0;
    // A negative amount pays a price.
    // With `notify` the change is announced, and with `animate` the counter ticks as it follows.
    virtual void addGems(std::int64_t amount, bool animate, bool notify) = 0;
    virtual void addCredits(std::int64_t amount, bool animate, bool notify) = 0;
    virtual bool isPayingUser() const = 0;

    // Credits what a popup reports, which may be nothing, and announces it.
    void addReward(Currency currency, std::int64_t amount, bool animate = true) {
        if (amount > 0 && currency == Currency::Coins)
            addCredits(amount, animate, true);
        else if (amount > 0)
            addGems(amount, animate, true);
    }
};

} // namespace zx
