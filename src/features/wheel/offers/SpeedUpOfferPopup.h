#pragma once

#include "features/wheel/offers/WheelSpinOfferPopup.h"

namespace zx {

// Offers a shorter wait for the wheel, and says how short and for how long.
class SpeedUpOfferPopup final : public WheelSpinOfferPopup {
public:
    SpeedUpOfferPopup(const WheelSpinSpeedUpOffer& offer, IBonusWheelEngineDelegate& player, CloseCallback onClosed);

private:
    void onHiding(CloseStatus status) override;
};

} // namespace zx
