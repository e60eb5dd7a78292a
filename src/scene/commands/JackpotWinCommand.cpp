/*
 * Restarts the jackpot before trying the popup, so the restart happens even when the popup cannot
 * be shown.
 */
#include "scene/commands/JackpotWinCommand.h"

#include "core/common/ViewManager.h"
#include "features/jackpot/JackpotSystemHandler.h"
#include "features/jackpot/JackpotWinAnimation.h"

namespace zx {

void JackpotWinCommand::virtualStart() {
    JackpotSystemHandler::restartJackpot(m_level);
    if (!ViewManager::showPopup(JackpotWinAnimation::create(m_amount, completion())))
        complete();
}

} // namespace zx
