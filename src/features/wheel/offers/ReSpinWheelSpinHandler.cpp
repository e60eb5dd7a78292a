/*
 * Runs the offer of another spin, from the check through the popup to the wheel itself. The count
 * of spins in a row ties the steps together: showWheelSpin() raises it, and a refusal or a failed
 * check sets it back to 0.
 */
#include "features/wheel/offers/ReSpinWheelSpinHandler.h"

#include "core/analytics/AnalyticsHandler.h"
#include "core/common/AppEvents.h"
#include "features/wheel/BonusGameWheelSpinHandler.h"
#include "features/wheel/offers/WheelSpinAgainPopup.h"

namespace zx {

ReSpinWheelSpinHandler::ReSpinWheelSpinHandler(BonusGameWheelSpinHandler& wheel)
    : WheelOfferFlow(wheel, WheelSpinRespinOffer::kType, "RESPIN_COUNT_LOGGED_DAY_PREFIX"),
      m_sessionReset(engine::listen(kRespinSessionReset, kDefaultPriority, [this] { m_uses.startSession(); })) {}

bool ReSpinWheelSpinHandler::shouldShowReSpinOffer() {
    if (isAvailable() && isReSpinValidForRowLimit())
        return true;
    m_inRowCount = 0;
    return false;
}

void ReSpinWheelSpinHandler::showReSpinOfferPopup() {
    m_wheel.actionParent()->add<WheelSpinAgainPopup>(
        offer(), m_wheel.delegate(), [this](auto status, auto method) { onReSpinOfferPopupClosed(status, method); });
    AnalyticsHandler::postCustomEvent("SpinAgain_Displayed", "1");
}

void ReSpinWheelSpinHandler::onReSpinOfferPopupClosed(CloseStatus status, ActivationMethod method) {
    if (!WheelSpinOfferPopup::isTaken(status)) {
        m_inRowCount = 0;
        return m_wheel.sendActionFinishedCallback();
    }
    // Replaces the limit with that of the terms just taken. With 3 in a row, the check passes at
    // counts of 1 and 2 and fails at 3.
    m_inRowLimit = offer().termsFor(method).spinsInRow;
    if (status == CloseStatus::BoughtInStore)
        removePurchaseFromPending();
    AnalyticsHandler::postCustomEvent("SpinAgain_Activated", "1");
    // A watched video goes straight to the wheel, while the other ways of paying get the success
    // popup first.
    if (status == CloseStatus::VideoWatched)
        showWheelSpin();
    else
        showOfferSuccessPopup("SPIN_AGAIN_OFFER_LAYER/SUCCESS/PROMPT_2", std::nullopt);
}

void ReSpinWheelSpinHandler::showWheelSpin() {
    ++m_inRowCount;
    m_wheel.showWheelSpinGame(BonusGameWheelSpinType::SpinAgain);
    m_uses.record();
}

} // namespace zx
