/*
 * Starts the celebration of a spin's win on the popup layer and hands it the command's completion,
 * so the queue moves on when the celebration reports back. Amounts and tier flags are read from
 * the outcome when the command starts.
 */
#include "scene/commands/CelebrationCommands.h"

#include "core/common/ViewManager.h"
#include "scene/LevelServices.h"
#include "scene/celebrations/AnimationsContainer.h"

namespace zx {

void FiveOfAKindCommand::virtualStart() {
    AnimationsContainer::playFiveOfAKindAnimation(ViewManager::getPopupLayer(), completion(), true);
}

void BigWinCommand::virtualStart() {
    const GameOutcomeStorage& outcome = m_level.outcome;
    // A bet of 25 at a threshold of 12.5 makes 312.5, which is cut to 312.
    const auto timesBet = [&](float threshold) {
        return static_cast<std::int64_t>(static_cast<float>(outcome.getBet()) * threshold);
    };
    const std::int64_t win = outcome.getCurrentSpinWinCredits();
    const std::int64_t megaAmount = timesBet(outcome.getBigWinDataForPlayer().megaWin);
    const std::int64_t topAmount = timesBet(outcome.getBigWinDataForPlayer().zunovexaWin);
    engine::Node* parent = ViewManager::getPopupLayer();

    // With no tier reached nothing would call back, so the last branch completes at once.
    if (outcome.isBigWinOccurred())
        AnimationsContainer::playBigWinAnimation(parent, win, completion(), true);
    else if (outcome.isMegaWinOccurred())
        AnimationsContainer::playMegaWinAnimation(parent, win, megaAmount, completion(), true);
    else if (outcome.isZunovexaWinOccurred())
        AnimationsContainer::playZunoVexaWinAnimation(parent, win, megaAmount, topAmount, completion(), true);
    else
        complete();
}

} // namespace zx
