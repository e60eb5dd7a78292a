#pragma once

#include "features/wheel/offers/WheelOfferFlow.h"

namespace zx {

// Offers, while the wheel counts down, a wheel at once and short periods for a while. Its session is the whole run.
class SpeedUpWheelSpinHandler final : public WheelOfferFlow {
public:
    explicit SpeedUpWheelSpinHandler(BonusGameWheelSpinHandler& wheel);

    // Of the speed-up last taken
    static bool isSpeedUpActive();
    static int getTimerMinutes();

    bool shouldShowSpeedUpButton() const;
    void showSpeedUpOfferPopup();
    void onSpeedUpOfferPopupClosed(CloseStatus status, ActivationMethod method);

private:
    const WheelSpinSpeedUpOffer& offer() const { return static_cast<const WheelSpinSpeedUpOffer&>(offerModel()); }
    static void activateSpeedUp(const SpeedUpTerms& terms);
    void showWheelSpin() override;
};

} // namespace zx
