#pragma once

#include "monetisation/banner/IBannerViewAdjustable.h"

#include <functional>

namespace engine {
class Node;
}

namespace zx {

// Gives a level the wheel's button, for as long as this lives, when the level opens during a speed-up.
class BonusWheelManager final : public IBannerViewAdjustable {
public:
    // The button hangs in `parent`, and starts the wheel only while `areControlsEnabled` says so.
    BonusWheelManager(engine::Node& parent, std::function<bool()> areControlsEnabled);
    BonusWheelManager(const BonusWheelManager&) = delete;
    BonusWheelManager& operator=(const BonusWheelManager&) = delete;
    ~BonusWheelManager() override;

    // Moves the button out of a banner's way, and back.
    void adjustForBannerView(engine::Vec2 offset) override;
    void discardBannerViewAdjustment() override;

private:
    void bonusWheelButtonPressed() const;

    std::function<bool()> m_areControlsEnabled;
};

} // namespace zx
