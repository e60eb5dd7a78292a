#pragma once

namespace engine {
class Node;
}

namespace zx {

// Hears which button ended a dialog. The dialog is still on stage, and removes itself afterwards.
class IPopupCallback {
public:
    virtual ~IPopupCallback() = default;

    // OK or Yes.
    virtual void onOkButtonPressed(engine::Node* /*popup*/) {}
    // No.
    virtual void onCancelButtonPressed(engine::Node* /*popup*/) {}
    virtual void onCloseButtonPressed(engine::Node* /*popup*/) {}
};

} // namespace zx
