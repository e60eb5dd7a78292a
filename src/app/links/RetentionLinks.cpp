/*
 * Opens the wheel and the free spins from the queue, and lets each feature complete the task.
 */
#include "app/links/RetentionLinks.h"

#include "core/analytics/AnalyticsHandler.h"
#include "features/freespins/FreeSpinsHandler.h"
#include "features/wheel/BonusGameWheelSpinHandler.h"

namespace zx {

void WheelSpinPopupLink::showOn(engine::Node* popupLayer) {
    AnalyticsHandler::postCustomEvent("DisplayWheelSpin", "1");
    // The picture is held weakly, since it may have gone by the time this link's turn comes.
    BonusGameWheelSpinHandler::performWheelSpinAction(popupLayer, m_buttonImage, completion());
}

void FreeSpinLink::showOn(engine::Node* popupLayer) {
    FreeSpinsHandler::showFreeSpinsPopup(popupLayer, completion(), true);
}

} // namespace zx
