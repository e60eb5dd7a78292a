#pragma once

#include "core/popups/IPopupCallback.h"
#include "core/popups/ModalLayer.h"

#include <optional>

namespace zx {

// Confirms an offer that the player has taken, with how long it lasts if it has a timer.
class OfferSuccessPopup final : public ModalLayer {
public:
    // The callback outlives the popup, and hears OK or close once the popup has gone.
    OfferSuccessPopup(std::string_view message, std::string_view okText, const std::optional<std::string>& timerText,
                      IPopupCallback& callback);

    // Starts decoding its pictures.
    static void preloadAssets();

private:
    enum class ButtonType { Ok, Close };

    void hideDialog(ButtonType button);

    IPopupCallback& m_callback;
};

} // namespace zx
