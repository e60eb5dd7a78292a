#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "monetisation/banner/IBannerViewAdjustable.h"

#include <vector>

namespace engine {
class Node;
}

namespace zx {

class MoreGamesBanner;

// The banner at the foot of a level: one for another of our games first, and an ad when that one's time is up.
// The machine and its controls move out of the banner's way.
class BannerAdManager : public engine::Watchable {
public:
    // The banner hangs in `parent`; `movers` move out of its way, in this order.
    BannerAdManager(engine::Node& parent, std::vector<IBannerViewAdjustable*> movers)
        : m_parent(parent), m_movers(std::move(movers)) {}

    // Settles whether this level has banners at all. `heightScale` is the points in a pixel.
    void init(double heightScale);

    void showBannerAd();
    // An ad lies over everything, popups too. Our own banner holds its place, so that the layout need not jump.
    void hideBannerAd();

private:
    bool showCustomBanner();
    void showAdMobBanner();
    void removeBanner();

    void adjustUI();
    void discardUIAdjustments();

    engine::Node& m_parent;
    std::vector<IBannerViewAdjustable*> m_movers;

    bool m_isEnabled = false;
    engine::Size m_bannerSize;
    engine::WeakRef<MoreGamesBanner> m_customBanner;
    bool m_isAdShown = false;
};

} // namespace zx
