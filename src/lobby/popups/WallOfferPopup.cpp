/*
 * Fills in the texts of a notice and closes it from either of its two buttons.
 */
#include "lobby/popups/WallOfferPopup.h"

#include "core/common/Ui.h"
#include "core/localization/LocalizationHandler.h"

namespace zx {

WallOfferPopup::WallOfferPopup(Callback onClosed) : ModalLayer("WallOfferPopup.csb", {.answersWhileAppearing = true}) {
    ui::setText(this, "wallOfferTitleText", localized("WALL_OFFER_POPUP/TITLE"));
    ui::setText(this, "wallOfferDescriptionText", localized("WALL_OFFER_POPUP/DESCRIPTION"));
    ui::setText(this, "okBtnTitle", localized("Ok_button"));
    // One handler serves both buttons, so whichever is pressed, the same onClosed goes to close().
    const auto dismiss = [this, onClosed = std::move(onClosed)] { close(onClosed); };
    onButton("okButton", dismiss);
    onCloseButton("closeButton", dismiss);
}

} // namespace zx
