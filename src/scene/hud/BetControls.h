#pragma once

#include "core/common/Ui.h"
#include "engine/ui/Button.h"

namespace engine {
class ParticleSystem;
}

namespace zx {

class HigherBetPopup;
class PlayerProgressManager;

// The HUD's bet: its label, the buttons that step it, and the box that takes it to the maximum.
class BetControls {
public:
    BetControls(engine::Node* panel, PlayerProgressManager& player, HigherBetPopup& bubble);

    // Shows the player's bet everywhere, and sends kBetChanged.
    void updateBet();
    void updateBetValueText();
    bool isMaxBetBtnSelected() const { return m_maxBox->isSelected(); }
    void setEnabled(bool enabled);

private:
    void btnBetPlusTapped();
    void btnBetMinusTapped();
    void maxBetCheckboxPressed();
    void updateBetButtonsState();
    void updateMaxBetCheckboxState();

    PlayerProgressManager& m_player;
    HigherBetPopup& m_bubble;
    ui::FittedLabel m_label;
    engine::Button* m_plusButton;
    engine::Button* m_minusButton;
    engine::CheckBox* m_maxBox;
    engine::ParticleSystem* m_maxBetEffect;
    bool m_isEnabled = true;
};

// The experience that one ruby is worth at a bet.
float getXpPerRuby(std::int64_t bet);

} // namespace zx
