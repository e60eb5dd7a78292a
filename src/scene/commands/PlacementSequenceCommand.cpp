/*
 * Logs the placement's name, then hands the placement to its handler to be shown on the popup
 * layer, together with the callback that completes this command.
 */
#include "scene/commands/PlacementSequenceCommand.h"

#include "core/analytics/AnalyticsHandler.h"
#include "core/common/ViewManager.h"
#include "monetisation/placements/PlacementHandler.h"

namespace zx {

void PlacementSequenceCommand::virtualStart() {
    AnalyticsHandler::postCrashlyticsCustomLog("PlacementSequenceCommand::process--PlacementType:" + m_placement + ",");
    PlacementHandler::showPlacementAt(m_placement, ViewManager::getPopupLayer(), completion());
}

} // namespace zx
