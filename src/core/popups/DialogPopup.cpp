#include "core/popups/DialogPopup.h"

#include "core/common/Ui.h"
#include "core/sound/SoundsHandler.h"

namespace zx {
namespace {

void tell(IPopupCallback* delegate, DialogAnswer answer, engine::Node* popup) {
    if (!delegate)
        return;
    switch (answer) {
    case DialogAnswer::Ok: return delegate->onOkButtonPressed(popup);
    case DialogAnswer::Cancel: return delegate->onCancelButtonPressed(popup);
    case DialogAnswer::Close: return delegate->onCloseButtonPressed(popup);
    }
}

} // namespace

DialogPopup::DialogPopup(std::string_view layoutFile, const NodeNames& names, Content content)
    : ModalLayer(layoutFile, {.answersWhileAppearing = true}), m_content(std::move(content)) {
    ui::setText(this, names.title, m_content.title);
    ui::setText(this, names.message, m_content.message);
    initButton(names.ok, m_content.neutral, DialogAnswer::Ok);
    initButton(names.yes, m_content.positive, DialogAnswer::Ok);
    initButton(names.no, m_content.negative, DialogAnswer::Cancel);
    onButton(names.close, [this] { closeWithAnswer(DialogAnswer::Close); })->setVisible(m_content.cancelable);
}

void DialogPopup::setDelegate(IPopupCallback* delegate) {
    m_onAnswer = [this, delegate](DialogAnswer answer) { tell(delegate, answer, this); };
}

void DialogPopup::setDelegate(std::shared_ptr<IPopupCallback> delegate) {
    m_onAnswer = [this, delegate = std::move(delegate)](DialogAnswer answer) { tell(delegate.get(), answer, this); };
}

void DialogPopup::answerBackKey(std::optional<DialogAnswer> lastResort) {
    const std::optional<DialogAnswer> answer = m_content.cancelable ? DialogAnswer::Close
                                               : m_content.negative ? DialogAnswer::Cancel
                                                                    : lastResort;
    if (!answer)
        return;
    onBackKey([this, answer] {
        SoundsHandler::playButtonClickSfx();
        closeWithAnswer(*answer);
    });
}

void DialogPopup::initButton(const ButtonNames& names, const std::optional<std::string>& text, DialogAnswer answer) {
    engine::Widget* button = onButton(names.button, [this, answer] { closeWithAnswer(answer); });
    button->setVisible(text.has_value());
    ui::setText(button, names.label, text.value_or(""), names.bounds);
}

void DialogPopup::closeWithAnswer(DialogAnswer answer) {
    closeNow([this, answer] { engine::invokeOnce(m_onAnswer, answer); });
}

} // namespace zx
