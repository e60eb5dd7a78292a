#pragma once

#include "core/queues/PopUpTask.h"
#include "engine/graph/Node.h"

namespace zx {

// The timed wheel, or the offer to speed it up, and whatever follows from it.
class WheelSpinPopupLink final : public PopupLink {
public:
    // The coins fly from the picture, if there is one.
    explicit WheelSpinPopupLink(engine::Node* buttonImage) : m_buttonImage(buttonImage) {}

private:
    void showOn(engine::Node* popupLayer) override;

    engine::WeakRef<engine::Node> m_buttonImage;
};

// The gift of free spins that a new player cannot refuse.
class FreeSpinLink final : public PopupLink {
    void showOn(engine::Node* popupLayer) override;
};

} // namespace zx
