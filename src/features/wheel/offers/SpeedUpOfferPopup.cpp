/*
 * Fills the offer popup's texts with the terms for the activation method in use. Both times and
 * the video line depend on that method, which the base class has to settle before this
 * constructor's body runs.
 */
#include "features/wheel/offers/SpeedUpOfferPopup.h"

#include "core/common/Ui.h"
#include "core/localization/LocalizationHandler.h"
#include "core/sound/SoundsHandler.h"

namespace zx {
namespace {

std::string minutesText(int minutes) {
    // The number is put before the unit, and only counts above 1 take the plural.
    return std::to_string(minutes) + " " + localized(minutes > 1 ? "time_in_pulural" : "time_in_singular");
}

} // namespace

SpeedUpOfferPopup::SpeedUpOfferPopup(const WheelSpinSpeedUpOffer& offer, IBonusWheelEngineDelegate& player,
                                     CloseCallback onClosed)
    : WheelSpinOfferPopup("SpinAgainOfferLayer_1.csb", "SpecealOfferAcceleratedWheel_PopUp_Start_Sound", offer, player,
                          std::move(onClosed)) {
    const SpeedUpTerms terms = offer.termsFor(method());
    ui::setText(this, "txtTimeInterval", minutesText(terms.timerMinutes));
    ui::setText(this, "txtTime", minutesText(terms.durationMinutes));
    ui::setVisible(this, "txtByWatchingVideo", method() == ActivationMethod::VideoAd);
    dressOfferButton("spinAgainContent", "gemContent", "iapContent", std::to_string(gemsPrice()));
}

// The status is ignored, so the sound is the same whether the offer was taken or refused.
void SpeedUpOfferPopup::onHiding(CloseStatus) {
    SoundsHandler::playSfx("SpecealOfferAcceleratedWheel_PopUp_Finish_Sound");
}

} // namespace zx
