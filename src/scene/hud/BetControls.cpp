/*
 * Lets the player step the bet or take it to the maximum, and keeps the controls in line with the
 * result. Each tap changes the bet in the player's progress first, then goes through updateBet(),
 * which reads it back for the label, the buttons, the listeners and the bubble. No copy of the bet
 * is kept here; only the enabled flag is.
 */
#include "scene/hud/BetControls.h"

#include "core/common/AppEvents.h"
#include "core/common/CommonModuleUtils.h"
#include "core/common/TextUtils.h"
#include "core/sound/SoundsHandler.h"
#include "engine/graph/ParticleSystem.h"
#include "scene/hud/HigherBetPopup.h"
#include "scene/sound/SoundEngine.h"
#include "slotengine/player/GameSettingsManager.h"
#include "slotengine/player/PlayerProgressManager.h"

namespace zx {

using namespace engine;

BetControls::BetControls(Node* panel, PlayerProgressManager& player, HigherBetPopup& bubble)
    : m_player(player),
      m_bubble(bubble),
      m_label(panel, "txtBetValue"),
      m_plusButton(panel->require<Button>("btnBetPlus")),
      m_minusButton(panel->require<Button>("btnBetMinus")),
      m_maxBox(panel->require<CheckBox>("maxBetCheckbox")),
      m_maxBetEffect(panel->require<ParticleSystem>("maxBetParticleEffect")) {
    // The callbacks hold `this`, so the object must stay at its address for as long as the
    // controls can call them.
    m_plusButton->setClickCallback([this] { btnBetPlusTapped(); });
    m_minusButton->setClickCallback([this] { btnBetMinusTapped(); });
    m_maxBox->setToggleCallback([this](bool) { maxBetCheckboxPressed(); });
    m_maxBetEffect->stopEmitting();
}

void BetControls::updateBet() {
    updateBetValueText();
    updateBetButtonsState();
    dispatch(kBetChanged);
    m_bubble.setRubiesCount(getXpPerRuby(m_player.getPlayerCurrentBet()));
}

void BetControls::updateBetValueText() {
    m_label.setText(TextUtils::formatWithCommas(m_player.getPlayerCurrentBet()));
}

void BetControls::setEnabled(bool enabled) {
    m_isEnabled = enabled;
    if (enabled)
        return updateBetButtonsState();
    // The box keeps its tick: it says whether the bet follows the maximum when a spin raises that.
    for (Widget* control : std::initializer_list<Widget*>{m_plusButton, m_minusButton, m_maxBox})
        CommonModuleUtils::setEnabled(control, false);
}

void BetControls::updateBetButtonsState() {
    // A button works only if the controls are enabled and there is a bet to go to, so enabling
    // them never revives a step that is unavailable.
    CommonModuleUtils::setEnabled(m_minusButton, m_isEnabled && m_player.isPrevBetAvailable());
    CommonModuleUtils::setEnabled(m_plusButton, m_isEnabled && m_player.isNextBetAvailable());
    updateMaxBetCheckboxState();
}

void BetControls::updateMaxBetCheckboxState() {
    const bool canRise = m_player.isNextBetAvailable();
    CommonModuleUtils::setEnabled(m_maxBox, m_isEnabled && canRise);
    // The tick follows from the bet, not from the tap: with no higher bet the box is ticked and
    // locked, and one step down clears it.
    m_maxBox->setSelected(!canRise);
}

void BetControls::btnBetPlusTapped() {
    SoundsHandler::playSfx(SoundEngine::m_defaultIncrBetSfx);
    m_player.moveToNextValidBet();
    // The bet moves before anything is shown, so the bubble opens with the new count, and the test
    // below sees whether this step reached the top.
    updateBet();
    m_bubble.setState(HigherBetPopupState::Raised);
    m_bubble.show();
    if (!m_player.isNextBetAvailable())
        m_maxBetEffect->restart();
}

void BetControls::btnBetMinusTapped() {
    SoundsHandler::playSfx(SoundEngine::m_defaultDecrBetSfx);
    m_player.moveToPrevValidBet();
    updateBet();
    m_bubble.setState(HigherBetPopupState::Lowered);
    m_bubble.show();
}

void BetControls::maxBetCheckboxPressed() {
    // The box's new value is ignored: it can be pressed only while a higher bet exists, so a press
    // means going to the maximum.
    m_player.setToMaxBet();
    updateBet();
    SoundsHandler::playSfx(SoundEngine::m_defaultMaxBetBtnSfx);
    m_maxBetEffect->restart();
}

float getXpPerRuby(std::int64_t bet) {
    // Integer division drops the part of a unit: with a unit of 100, a bet of 250 counts as 2
    // units, and one of 80 as none.
    const std::int64_t wholeUnits = bet / GameSettingsManager::kXpBetUnit;
    return static_cast<float>(wholeUnits) * static_cast<float>(GameSettingsManager::kXpPerBetUnit);
}

} // namespace zx
