#pragma once

#include "core/popups/ModalLayer.h"

namespace zx {

enum class LimitedTimePopupButtonType { Close = 1, Action = 2 };

// The announcements whose texts the caller supplies. The caller also adds them to the popup layer.
class TemplatePopup : public ModalLayer {
public:
    using ButtonCallback = std::function<void(LimitedTimePopupButtonType)>;

    // These three take no input: they play through, call `onClose` if there is one, and remove themselves.
    static TemplatePopup* createGameModeBonusStartPopup(std::string_view title, std::string_view description,
                                                        Callback onClose);
    static TemplatePopup* createGameModeFreeSpinStartPopup(std::string_view title, std::string_view description,
                                                           Callback onClose);
    static TemplatePopup* createGameModeEndPopup(std::string_view title, std::string_view creditsText,
                                                 std::string_view gemsText, Callback onClose);
    // This one waits for its close button, the back key or its action button.
    static TemplatePopup* createLimitedTimePopup(std::string_view title, std::string_view description,
                                                 std::string_view coinsText, std::string_view buttonText,
                                                 ButtonCallback onButton);

protected:
    using ModalLayer::ModalLayer;

    void playThrough(Callback onClose);
};

class BonusStartPopup : public TemplatePopup {
public:
    BonusStartPopup(std::string_view title, std::string_view description, Callback onClose);
};

// The description, the number of spins, stands between two fixed lines.
class FreeSpinStartPopup : public TemplatePopup {
public:
    FreeSpinStartPopup(std::string_view title, std::string_view description, Callback onClose);
};

class GameModeEndPopup : public TemplatePopup {
public:
    GameModeEndPopup(std::string_view title, std::string_view creditsText, std::string_view gemsText, Callback onClose);
};

class GameModeLimitedTimePopup : public TemplatePopup {
public:
    GameModeLimitedTimePopup(std::string_view title, std::string_view description, std::string_view coinsText,
                             std::string_view buttonText, ButtonCallback onPressed);

private:
    void touchCallback(LimitedTimePopupButtonType button);

    ButtonCallback m_onPressed;
};

} // namespace zx
