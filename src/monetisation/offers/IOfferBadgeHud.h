#pragma once

#include <cstdint>

namespace zx {

// What an offer's glowing badge changes on a level's read-outs.
class IOfferBadgeHud {
public:
    virtual ~IOfferBadgeHud() = default;

    // Rolls the win up to the multiplied amount, with the credits and a fountain of coins.
    virtual void showMultipliedWin(std::int64_t win, double speed) = 0;
    // The count of free spins, set at once or rolled up.
    virtual void showFreeSpinCount(int count, bool animated) = 0;
};

} // namespace zx
