/*
 * Adds the respin offer's texts and a log line on hiding to the payment logic of its base.
 */
#pragma once

#include "features/wheel/offers/WheelSpinOfferPopup.h"

namespace zx {

// Offers one more wheel.
class WheelSpinAgainPopup final : public WheelSpinOfferPopup {
public:
    WheelSpinAgainPopup(const WheelSpinRespinOffer& offer, IBonusWheelEngineDelegate& player, CloseCallback onClosed);

private:
    void onHiding(CloseStatus status) override;
};

} // namespace zx
