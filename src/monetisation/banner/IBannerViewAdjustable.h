#pragma once

#include "engine/base/Geometry.h"

namespace zx {

// A part of a level that moves out of the banner's way, and back.
class IBannerViewAdjustable {
public:
    virtual ~IBannerViewAdjustable() = default;

    virtual void adjustForBannerView(engine::Vec2 offset) = 0;
    virtual void discardBannerViewAdjustment() = 0;
};

} // namespace zx
