#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

namespace zx {

class BonusWheelManager;
class GridLayer;
class HudLayer;
class MoreGamesBanner;

// The banner at the foot of a level: one for another of our games first, and an ad when that one's time is up.
// The machine and its controls move out of the banner's way.
class BannerAdManager : public engine::Watchable {
public:
    BannerAdManager(HudLayer& hud, GridLayer& grid, BonusWheelManager& bonusWheel)
        : m_hud(hud), m_grid(grid), m_bonusWheel(bonusWheel) {}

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

    HudLayer& m_hud;
    GridLayer& m_grid;
    BonusWheelManager& m_bonusWheel;

    bool m_isEnabled = false;
    engine::Size m_bannerSize;
    engine::WeakRef<MoreGamesBanner> m_customBanner;
    bool m_isAdShown = false;
};

} // namespace zx
