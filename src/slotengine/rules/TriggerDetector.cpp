/*
 * Runs each trigger's rule against a grid and records a mode change for every one that fires.
 * Triggers and win lines are held by pointer, so both must be set before detection and stay alive
 * while it is used.
 */
#include "slotengine/rules/TriggerDetector.h"

#include "slotengine/rules/TriggerRules.h"
#include "slotengine/rules/UniqueTileExtractor.h"
#include "slotengine/spin/SlotGrid.h"

#include <algorithm>

namespace zx {

void TriggerDetector::detectTriggers(const SlotGrid& grid) {
    m_transitions.clear();
    for (const Trigger& trigger : *m_triggers) {
        // Rules take the tile by reference, so a trigger whose tile is not found is passed over.
        const SlotTile* tile = UniqueTileExtractor::findTileById(grid, trigger.tileId);
        if (!tile)
            continue;
        const TriggerData data = trigger.rule->getTriggerData(*tile, grid, *m_winlines);
        if (!data.triggered)
            continue;

        TriggerTransition& transition = m_transitions.emplace_back(makeTransition(trigger, data.row->properties));
        transition.tileId = trigger.tileId;
        transition.priority = trigger.priority;
    }
}

bool TriggerDetector::gridHasTriggerTileOnReel(const SlotGrid& grid, int reel) const {
    return std::ranges::any_of(grid.getReel(reel), [this](const SlotTile* tile) {
        // An empty cell counts as no trigger.
        return tile && std::ranges::count(*m_triggers, tile->id, &Trigger::tileId) > 0;
    });
}

} // namespace zx
