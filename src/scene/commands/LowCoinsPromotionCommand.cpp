/*
 * Hands over to the shop when the last spin was lost and popups are allowed, and otherwise
 * completes at once. The shop's answer credits coins or gems to the player and then ends the step.
 */
#include "scene/commands/LowCoinsPromotionCommand.h"

#include "core/common/ViewManager.h"
#include "moduleinapppurchase/cpp/PurchaseShopHandler.h"
#include "scene/LevelServices.h"
#include "slotengine/player/PlayerProgressManager.h"

namespace zx {

void LowCoinsPromotionCommand::virtualStart() {
    if (!wasSpinLost() || !ViewManager::canShowPopups()) {
        complete();
        return;
    }
    // The wallet outlives this step, so a purchase is credited even when the sequence has been dropped.
    const auto onDone = [&player = m_level.player, done = completion()](Currency currency,
                                                                        std::int64_t amount) mutable {
        if (amount > 0 && currency == Currency::Coins)
            player.changeCreditsBy(amount, true, true);
        else if (amount > 0)
            player.changeGemsBy(amount, true, true);
        // Called for an amount of 0 too, so closing the shop without buying still ends the step.
        done();
    };
    PurchaseShopHandler::endOfSpinNoWin(ViewManager::getPopupLayer(), m_level.player.getCredits(), onDone);
}

bool LowCoinsPromotionCommand::wasSpinLost() const {
    const GameModeManager& modes = m_level.gameModes;
    // A win of zero is not enough: a spin that leads into free spins, or starts another mode, does
    // not count as lost.
    return m_level.outcome.getCurrentSpinWinCredits() == 0 &&
           !modes.getCurrentTransition().targetMode->hasFreeSpins() && !modes.getUpdatedTransitions().starting;
}

} // namespace zx
