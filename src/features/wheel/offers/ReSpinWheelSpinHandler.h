#pragma once

#include "features/wheel/offers/WheelOfferFlow.h"

namespace zx {

// Offers one more wheel after a wheel has been collected. Each of several in a row is offered and paid for by itself.
class ReSpinWheelSpinHandler final : public WheelOfferFlow {
public:
    explicit ReSpinWheelSpinHandler(BonusGameWheelSpinHandler& wheel);

    // An answer of false ends the row.
    bool shouldShowReSpinOffer();
    void showReSpinOfferPopup();
    void onReSpinOfferPopupClosed(CloseStatus status, ActivationMethod method);

private:
    const WheelSpinRespinOffer& offer() const { return static_cast<const WheelSpinRespinOffer&>(offerModel()); }
    bool isReSpinValidForRowLimit() const { return m_inRowCount < m_inRowLimit; }
    void showWheelSpin() override;

    int m_inRowCount = 0;
    // That of the terms last taken.
    int m_inRowLimit = 1;
    engine::Subscription m_sessionReset;
};

} // namespace zx
