/*
 * Each step reads the game mode manager's transitions, builds a template popup from them and
 * passes it to show(). The popup is given completion(), so closing it ends the step. The step for
 * an ended mode can also finish without a popup.
 */
#include "scene/commands/GameModePopupCommands.h"

#include "core/common/TextUtils.h"
#include "core/common/ViewManager.h"
#include "core/localization/LocalizationHandler.h"
#include "core/popups/TemplatePopup.h"
#include "engine/base/Log.h"
#include "scene/LevelServices.h"
#include "scene/hud/HudLayer.h"
#include "scene/sound/SoundEngine.h"

namespace zx {

void TemplatePopupCommand::show(TemplatePopup* popup) {
    if (ViewManager::showPopup(popup))
        return;
    engine::log::error("the popup of the step \"{}\" cannot be shown", name());
    // No popup will call completion() in this case, so without this line the sequence would stay
    // on this step.
    complete();
}

void BonusGamePopupCommand::virtualStart() {
    m_level.sounds.playTriggerSfx(m_level.gameModes.getCurrentTransition().tileId);
    show(TemplatePopup::createGameModeBonusStartPopup(localized("TEXT_CONGRATS"), localized("TEXT_WON_BONUS_GAME"),
                                                      completion()));
}

void FreeSpinPopupCommand::virtualStart() {
    const GameModeManager& modes = m_level.gameModes;
    // A direct start has already happened, so its tile comes from the updated transitions.
    // Otherwise the mode is still waiting, and the next trigger holds the tile.
    m_level.sounds.playTriggerSfx(m_isDirect ? modes.getUpdatedTransitions().getStartingOrResumingTransition()->tileId
                                             : modes.getNextTriggerTransition().tileId);
    show(TemplatePopup::createGameModeFreeSpinStartPopup(
        localized("TEXT_CONGRATS"), localized("TEXT_FREE_SPIN_AMOUNT/TEXT2", getCountText()), completion()));
}

// A blank, when the player has yet to pick the number.
std::string FreeSpinPopupCommand::getCountText() const {
    if (m_isDirect)
        return std::to_string(m_level.gameModes.getCurrentFreeSpinCountWithoutMultiplier());
    const TriggerTransition& next = m_level.gameModes.getNextTriggerTransition();
    // With 10 free spins and a multiplier as the hidden reward the text is "10"; with the spin
    // count itself as the reward it is a blank. A target mode without free spins gives a blank
    // too.
    if (next.hiddenSelectionRewardType == HiddenSelectionRewardType::FreeSpinCount || !next.targetMode->hasFreeSpins())
        return " ";
    return std::to_string(next.targetMode->getFreeSpinCount());
}

void GameModeEndedPopupCommand::virtualStart() {
    const UpdatedTransitions& transitions = m_level.gameModes.getUpdatedTransitions();
    const auto& transition = m_isBonusGame ? transitions.getStartingOrResumingTransition() : transitions.ended;
    const std::int64_t credits = m_level.outcome.getGameModeCredits(transition->targetMode->getName());
    // Comes before the early return, so the HUD gets the total even when no popup follows.
    m_hud.displayTotalWinAmount(credits);
    if (transition->transitionType == TransitionType::Direct || credits == 0)
        return complete();
    show(TemplatePopup::createGameModeEndPopup(localized("TEXT_CONGRATS"), TextUtils::formatWithCommas(credits), "",
                                               completion()));
}

} // namespace zx
