#pragma once

#include "core/popups/ModalLayer.h"

namespace zx {

class PlayerProgressManager;

// Shows the coins that a video or a share has earned. However it is closed, it credits them once.
class CollectCoinsPopup final : public ModalLayer {
public:
    CollectCoinsPopup(PlayerProgressManager& player, int amount, Callback onClosed);

private:
    void playAnimation();

    PlayerProgressManager& m_playerProgress;
    int m_amount;
    Callback m_onClosed;
    engine::Node* m_collectButton;
};

} // namespace zx
