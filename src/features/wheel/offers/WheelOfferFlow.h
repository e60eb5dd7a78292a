#pragma once

#include "core/common/UsageCounter.h"
#include "core/popups/IPopupCallback.h"
#include "features/wheel/offers/WheelSpinOfferPopup.h"

namespace zx {

class BonusGameWheelSpinHandler;

// What the wheel's two offers share: limits, a purchase to book, and a confirmation that leads to a wheel.
class WheelOfferFlow : private IPopupCallback {
public:
    using CloseStatus = WheelSpinOfferPopup::CloseStatus;
    using ActivationMethod = WheelSpinOfferModel::ActivationMethod;

protected:
    WheelOfferFlow(BonusGameWheelSpinHandler& wheel, WheelSpinOfferModel::OfferType type, std::string dayKeyPrefix)
        : m_wheel(wheel), m_uses(std::move(dayKeyPrefix)), m_type(type) {}

    // Whether the offer exists, is enabled and is within its limits.
    bool isAvailable() const;
    // Only for an offer that exists.
    const WheelSpinOfferModel& offerModel() const;
    void removePurchaseFromPending() const;
    // However the popup is closed, the wheel follows.
    void showOfferSuccessPopup(std::string_view messageKey, const std::optional<std::string>& timerText);
    virtual void showWheelSpin() = 0;

    BonusGameWheelSpinHandler& m_wheel;
    UsageCounter m_uses;

private:
    void onOkButtonPressed(engine::Node*) override { showWheelSpin(); }
    void onCloseButtonPressed(engine::Node*) override { showWheelSpin(); }

    WheelSpinOfferModel::OfferType m_type;
};

} // namespace zx
