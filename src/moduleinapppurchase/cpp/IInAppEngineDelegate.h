#pragma once

#include <cstdint>

namespace zx {

// How the shop's modules reach the player's wallet.
class IInAppEngineDelegate {
public:
    virtual ~IInAppEngineDelegate() = default;

    virtual std::int64_t getGemsAmount() const = 0;
    // With `notify` the change is announced, and with `animate` the counter ticks as it follows.
    virtual void addGems(std::int64_t amount, bool animate, bool notify) = 0;
    virtual void addCredits(std::int64_t amount, bool animate, bool notify) = 0;
    virtual bool isPayingUser() const = 0;
};

} // namespace zx
