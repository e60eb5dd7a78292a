/*
 * Shows a message in one of two layouts, with or without a timer, and reports how it was
 * dismissed. Both buttons and the back key go through hideDialog(), which closes the popup first
 * and then tells the callback.
 */
#include "features/wheel/offers/OfferSuccessPopup.h"

#include "core/common/CommonModule.h"
#include "core/common/Ui.h"
#include "engine/render/Texture.h"

namespace zx {

OfferSuccessPopup::OfferSuccessPopup(std::string_view message, std::string_view okText,
                                     const std::optional<std::string>& timerText, IPopupCallback& callback)
    : ModalLayer("OfferSuccessPopup.csb", {.appear = "animation_appear",
                                           .idle = "animation_iddle",
                                           .disappear = "animation_disappear",
                                           .sound = "fx-popup",
                                           .answersWhileAppearing = true}),
      m_callback(callback) {
    const bool hasTimer = timerText.has_value();
    // The layout has a separate description for each case. The one that fits gets the message, and
    // the other is hidden.
    ui::setText(this, hasTimer ? "Desc_1" : "Desc_2", message);
    ui::setVisible(this, hasTimer ? "Desc_2" : "Desc_1", false);
    ui::setVisible(this, "Timer_node", hasTimer);
    ui::setText(this, "Timer", timerText.value_or(""));
    ui::setText(this, "txtOk", okText);

    onButton("okButton", [this] { hideDialog(ButtonType::Ok); });
    onButton("closeButton", [this] { hideDialog(ButtonType::Close); });
    onBackKey([this] { hideDialog(ButtonType::Close); });
}

void OfferSuccessPopup::preloadAssets() {
    engine::textures().preload(CommonModule::kInterfacePage);
}

void OfferSuccessPopup::hideDialog(ButtonType button) {
    // The button is captured by value, because the answer is given only after hideDialog() has
    // returned.
    close([this, button] {
        if (button == ButtonType::Ok)
            m_callback.onOkButtonPressed(this);
        else
            m_callback.onCloseButtonPressed(this);
    });
}

} // namespace zx
