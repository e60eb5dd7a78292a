#pragma once

#include "engine/graph/Layer.h"

namespace zx {

// A layer for what hangs in a top corner of a level, below the top bar. On a narrow screen it shrinks towards that
// corner just as the bar does, which keeps its children off the reels.
class CornerLayer : public engine::Layer {
public:
    enum class Side { Left, Right };

    static constexpr double kTopBarHeight = 130;

    explicit CornerLayer(Side side);

    // Whether the screen is narrower than the design by more than a rounding of its size: 1136x640 is not.
    bool isNarrowed() const { return scaleX() < 1 - kWidthTolerance; }

private:
    static constexpr double kWidthTolerance = 0.01;
};

// The corner into which notification badges slide. It knows whether one is on screen, whichever module showed it.
class BadgeCorner final : public CornerLayer {
public:
    BadgeCorner();

    bool isBadgeShowing() const { return m_isBadgeShowing; }

private:
    bool m_isBadgeShowing = false;
};

} // namespace zx
