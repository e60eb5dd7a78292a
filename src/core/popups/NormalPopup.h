#pragma once

#include "core/popups/DialogPopup.h"

namespace zx {

enum class DialogPicture { Cards, Cart, Clock, Coins, Gems, Heart, Mail, Offline, Update };

// The standard dialog. The back key presses its close button, else No, else OK.
class NormalPopup : public DialogPopup {
public:
    // With only a close button.
    static NormalPopup* createInfoPopup(std::string title, std::string message);
    static NormalPopup* createSingleButtonPopup(std::string title, std::string message, std::string neutralText,
                                                bool cancelable);
    static NormalPopup* createDoubleButtonPopup(std::string title, std::string message, std::string positiveText,
                                                std::string negativeText, bool cancelable);

    explicit NormalPopup(Content content);

    // Shows this beside the message, in place of the bell.
    void setPicture(DialogPicture picture);
};

} // namespace zx
