#pragma once

#include "core/popups/DialogPopup.h"

namespace zx {

// A dialog for good news, under a picture and turning rays. The back key presses its close button, else No.
class ExcitingPopup : public DialogPopup {
public:
    // The picture is a file, or a frame of a loaded sheet.
    static ExcitingPopup* createSingleButtonPopup(std::string_view titlePicture, std::string title,
                                                  std::string description, std::string neutralText, bool cancelable);
    static ExcitingPopup* createDoubleButtonPopup(std::string_view titlePicture, std::string title,
                                                  std::string description, std::string positiveText,
                                                  std::string negativeText, bool cancelable);

    ExcitingPopup(std::string_view titlePicture, Content content);
};

} // namespace zx
