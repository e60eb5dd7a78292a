#pragma once

#include <cstdint>

namespace zx {

// What the bonus wheel and its offers need of the player.
class IBonusWheelEngineDelegate {
public:
    virtual ~IBonusWheelEngineDelegate() = default;

    virtual std::int64_t getCurrentGems() const = 0;
    virtual int getCurrentStars() const = 0;
    virtual void changeGemsBy(std::int64_t delta, bool animate, bool notify) = 0;
    virtual void changeCreditsBy(std::int64_t delta, bool animate, bool notify) = 0;
    virtual bool isPayingUser() const = 0;
};

} // namespace zx
