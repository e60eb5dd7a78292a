#pragma once

#include "moduleinapppurchase/cpp/IInAppEngineDelegate.h"

namespace zx {

// What the offers need of the player: the wallet, and the bet that measures a gift.
class ISpecialOfferEngineDelegate : public IInAppEngineDelegate {
public:
    virtual std::int64_t getPlayerMaxBet() const = 0;
};

} // namespace zx
