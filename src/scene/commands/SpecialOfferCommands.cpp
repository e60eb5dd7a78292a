/*
 * These commands hand the spin's results to the special offer displays and complete when those
 * call back. The rigged offer waits on a listener of its own instead, and clears the rigged type
 * whatever the outcome.
 */
#include "scene/commands/SpecialOfferCommands.h"

#include "core/common/ViewManager.h"
#include "monetisation/offers/SpecialOfferBadgeManager.h"
#include "monetisation/offers/SpecialOfferHandler.h"
#include "slotengine/modes/GameModeManager.h"
#include "slotengine/outcome/GameOutcomeStorage.h"
#include "slotengine/steering/RiggingManager.h"

namespace zx {

void SpecialOfferWinMultiplierCommand::virtualStart() {
    m_badges.showWinMultiplierSequenceIfOfferIsActive(m_outcome.getCurrentSpinWinCredits(), completion());
}

void SpecialOfferFreeSpinMultiplierCommand::virtualStart() {
    const int count = m_gameModes.getCurrentFreeSpinCount();
    // With a deferred cancel the command does not wait: it starts the sync variant and completes
    // straight away.
    if (!isCancelDeferred())
        return m_badges.showFreeSpinMultiplierSequenceIfOfferIsActive(count, completion());
    m_badges.showSyncFreeSpinMultiplierSequenceIfOfferIsActive(count);
    complete();
}

void RiggedSpecialOfferCommand::virtualStart() {
    m_listener.addSpecialOfferResultCallback([this](const sOfferResponseData&) { specialOfferResultCallback(); });
    // The answer may come while the dialog call is still running; isCompleted() then keeps a false
    // return from completing the command a second time.
    if (!SpecialOfferHandler::showOfferDialog(ViewManager::getPopupLayer(), m_type, true) && !isCompleted())
        specialOfferResultCallback();
}

void RiggedSpecialOfferCommand::specialOfferResultCallback() {
    m_listener.removeSpecialOfferResultCallback();
    m_rigging.clearRiggedSpecialOfferType();
    complete();
}

} // namespace zx
