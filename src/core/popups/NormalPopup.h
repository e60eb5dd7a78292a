#pragma once

#include "core/popups/DialogPopup.h"

namespace zx {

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
};

} // namespace zx
