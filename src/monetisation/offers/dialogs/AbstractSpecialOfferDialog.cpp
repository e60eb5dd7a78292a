/*
 * Carries an offer dialog from its close button to its one result. Closing plays the
 * disappearance, takes the layout out of sight and then calls the virtual hide, where a subclass
 * can put a follow-up dialog before the report. The result points at the offer itself, not at a
 * copy.
 */
#include "monetisation/offers/dialogs/AbstractSpecialOfferDialog.h"

namespace zx {

AbstractSpecialOfferDialog::AbstractSpecialOfferDialog(std::string_view layoutFile, const SpecialOfferDataModel& offer,
                                                       OfferDialogContext context)
    : ModalLayer(layoutFile,
                 {.appear = "popup_appearance", .idle = "popup_loop", .disappear = "", .answersWhileAppearing = true}),
      m_offer(offer),
      m_context(std::move(context)) {
    onCloseButton("closeButton", [this] { hideDialog(OfferResponseCode::ClosedByPlayer); });
}

void AbstractSpecialOfferDialog::hideDialog(OfferResponseCode code) {
    playDisappiaranceAnimation([this, code] { hide(code); });
}

void AbstractSpecialOfferDialog::playDisappiaranceAnimation(Callback onEnd) {
    // Comes before the animation, so that a second press cannot start another closing while it
    // plays.
    setInteractive(false);
    playSection("popup_disappearance", [this, onEnd = std::move(onEnd)] {
        stepAside();
        onEnd();
    });
}

void AbstractSpecialOfferDialog::stepAside() {
    setInteractive(false);
    layout()->setVisible(false);
}

void AbstractSpecialOfferDialog::hide(OfferResponseCode code) {
    closeNow([this, code] { engine::invokeCopy(m_context.onResult, sOfferResponseData{&m_offer, code}); });
}

} // namespace zx
