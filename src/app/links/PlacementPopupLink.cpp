/*
 * Runs a placement as a queue task, and reports its end before the task completes.
 */
#include "app/links/PlacementPopupLink.h"

#include "core/analytics/AnalyticsHandler.h"
#include "core/common/AppEvents.h"
#include "core/common/ViewManager.h"
#include "monetisation/placements/PlacementHandler.h"

namespace zx {

void PlacementPopupLink::process() {
    engine::Node* popupLayer = ViewManager::canShowPopups() ? ViewManager::getPopupLayer() : nullptr;
    // A missing layer is only logged. The null is passed on, and the task still completes through
    // onEnded and in no other way.
    if (!popupLayer)
        AnalyticsHandler::postCrashlyticsCustomLog("PlacementPopupLink::process--PopupLayer is not fine");
    const auto onEnded = keptAlive([this] {
        engine::dispatch(kPlacementEnded, m_placement);
        complete();
    });
    PlacementHandler::showPlacementAt(m_placement, popupLayer, onEnded);
}

} // namespace zx
