#pragma once

#include "engine/base/Geometry.h"

namespace zx {

class HudLayer;

// Gives a level the wheel's button, for as long as this lives, when the level opens during a speed-up.
class BonusWheelManager {
public:
    explicit BonusWheelManager(HudLayer& hud);
    BonusWheelManager(const BonusWheelManager&) = delete;
    BonusWheelManager& operator=(const BonusWheelManager&) = delete;
    ~BonusWheelManager();

    // Moves the button out of a banner's way, and back.
    void adjustForBannerView(engine::Vec2 offset);
    void discardBannerViewAdjustment();

private:
    void bonusWheelButtonPressed() const;

    HudLayer& m_hud;
};

} // namespace zx
