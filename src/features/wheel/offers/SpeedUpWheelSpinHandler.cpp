/*
 * Sells a shorter wait for the wheel and remembers it. The start time, duration and shortened wait
 * are kept in the settings and not in members, so a speed-up can outlast the handler. The popup's
 * answer leads either back to the wheel's finished callback or to activateSpeedUp(), which writes
 * all three together.
 */
#include "features/wheel/offers/SpeedUpWheelSpinHandler.h"

#include "core/analytics/AnalyticsHandler.h"
#include "core/common/CommonModuleUtils.h"
#include "engine/files/Settings.h"
#include "features/wheel/BonusGameWheelSpinHandler.h"
#include "features/wheel/offers/SpeedUpOfferPopup.h"

namespace zx {

using CommonModuleUtils::getCurrentTimeInSeconds;
using engine::settings;

namespace {

constexpr std::string_view kStartTimeKey = "BONUS_WHEELSPIN_SPEEDUP_START_TIME";
constexpr std::string_view kDurationKey = "BONUS_WHEELSPIN_SPEEDUP_DURATION";
constexpr std::string_view kTimerKey = "BONUS_WHEELSPIN_SPEEDUP_TIMER";

std::int64_t durationSeconds() {
    // Widened before multiplying, so that a long duration cannot overflow an int.
    return std::int64_t{settings().getInt(kDurationKey)} * kSecondsPerMinute;
}

} // namespace

SpeedUpWheelSpinHandler::SpeedUpWheelSpinHandler(BonusGameWheelSpinHandler& wheel)
    : WheelOfferFlow(wheel, WheelSpinSpeedUpOffer::kType, "SPEEDUP_COUNT_LOGGED_DAY_PREFIX") {}

bool SpeedUpWheelSpinHandler::isSpeedUpActive() {
    const double start = settings().getDouble(kStartTimeKey);
    // A start of 0 or less means that no speed-up is on record. With a duration of 30 minutes it
    // is active at 1799 seconds after the start and over at 1800.
    return start > 0 && getCurrentTimeInSeconds() - start < static_cast<double>(durationSeconds());
}

int SpeedUpWheelSpinHandler::getTimerMinutes() {
    return settings().getInt(kTimerKey);
}

bool SpeedUpWheelSpinHandler::shouldShowSpeedUpButton() const {
    // No second speed-up is offered while one is running.
    return !BonusGameWheelSpinHandler::isPeriodSpedUp() && isAvailable();
}

void SpeedUpWheelSpinHandler::showSpeedUpOfferPopup() {
    m_wheel.actionParent()->add<SpeedUpOfferPopup>(
        offer(), m_wheel.delegate(), [this](auto status, auto method) { onSpeedUpOfferPopupClosed(status, method); });
    AnalyticsHandler::postCustomEvent("SpeedUpBonusWheelSpecialOffer_Displayed", "1");
}

void SpeedUpWheelSpinHandler::onSpeedUpOfferPopupClosed(CloseStatus status, ActivationMethod method) {
    if (!WheelSpinOfferPopup::isTaken(status)) {
        AnalyticsHandler::postCustomEvent("SpeedUpBonusWheelSpecialOffer_Closed", "1");
        return m_wheel.sendActionFinishedCallback();
    }
    AnalyticsHandler::postCustomEvent("SpeedUpBonusWheelSpecialOffer_Activated", "1");
    // Has to come before the success popup, whose time text is worked out from the duration stored
    // here.
    activateSpeedUp(offer().termsFor(method));
    m_uses.record();
    m_wheel.setWheelPreSpinTime(getCurrentTimeInSeconds());
    if (status == CloseStatus::BoughtInStore)
        removePurchaseFromPending();
    showOfferSuccessPopup("SPIN_AGAIN_OFFER_LAYER/SUCCESS/PROMPT_1",
                          CommonModuleUtils::getFormattedTimeString(durationSeconds()));
}

void SpeedUpWheelSpinHandler::activateSpeedUp(const SpeedUpTerms& terms) {
    settings().setString(kStartTimeKey, CommonModuleUtils::getStringFromDouble(getCurrentTimeInSeconds()));
    settings().setInt(kDurationKey, terms.durationMinutes);
    settings().setInt(kTimerKey, terms.timerMinutes);
    // Writes the values out now, without waiting for a later save.
    settings().flush();
}

void SpeedUpWheelSpinHandler::showWheelSpin() {
    m_wheel.showWheelSpinGame(BonusGameWheelSpinType::SpeedUp);
}

} // namespace zx
