#pragma once

#include "core/popups/IPopupCallback.h"
#include "core/popups/ModalLayer.h"

namespace zx {

enum class DialogAnswer { Ok, Cancel, Close };

// What the standard dialogs share: a title, a message and up to three buttons, the first press of which ends them.
// Texts are shown as they are given.
class DialogPopup : public ModalLayer {
public:
    // The answer goes to one of these, whichever was set last.
    void setAnswerCallback(std::function<void(DialogAnswer)> callback) { m_onAnswer = std::move(callback); }
    // The delegate outlives the dialog, or is set to null first.
    void setDelegate(IPopupCallback* delegate);
    // The dialog keeps this one alive.
    void setDelegate(std::shared_ptr<IPopupCallback> delegate);

    const std::string& getTitle() const { return m_content.title; }
    const std::string& getMessageDescription() const { return m_content.message; }
    bool getIsCancelable() const { return m_content.cancelable; }

protected:
    // A button without a text is not shown.
    struct Content {
        std::string title;
        std::string message;
        std::optional<std::string> neutral;
        std::optional<std::string> positive;
        std::optional<std::string> negative;
        // Whether it has a close button.
        bool cancelable = true;
    };

    struct ButtonNames {
        std::string_view button;
        std::string_view label;
        std::string_view bounds;
    };
    struct NodeNames {
        std::string_view title;
        std::string_view message;
        ButtonNames ok;
        ButtonNames yes;
        ButtonNames no;
        std::string_view close;
    };

    DialogPopup(std::string_view layoutFile, const NodeNames& names, Content content);

    // Makes the back key press the close button, else No, else give `lastResort`, if any.
    void answerBackKey(std::optional<DialogAnswer> lastResort);

private:
    void initButton(const ButtonNames& names, const std::optional<std::string>& text, DialogAnswer answer);
    void closeWithAnswer(DialogAnswer answer);

    Content m_content;
    std::function<void(DialogAnswer)> m_onAnswer;
};

} // namespace zx
