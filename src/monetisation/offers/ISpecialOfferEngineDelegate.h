#pragma once

#include <cstdint>

namespace zx {

// What the offers need of the player's wallet.
class ISpecialOfferEngineDelegate {
public:
    virtual ~ISpecialOfferEngineDelegate() = default;

    virtual std::int64_t getGemsAmount() const = 0;
    // A negative amount pays a price.
    virtual void addGems(std::int64_t amount, bool animate, bool notify) = 0;
    virtual void addCredits(std::int64_t amount, bool animate, bool notify) = 0;
    virtual bool isPayingUser() const = 0;
    virtual std::int64_t getPlayerMaxBet() const = 0;
};

} // namespace zx
