/*
 * Asks the rule of each trigger whose tile is on the grid for a tension reel, and keeps the
 * earliest reel after one. Win lines and triggers must be set before an enabled detection runs.
 */
#include "slotengine/spin/TensionDetector.h"

#include "slotengine/rules/UniqueTileExtractor.h"
#include "slotengine/spin/SlotGrid.h"

namespace zx {

void TensionDetector::setEnabled(bool enabled) {
    // The detector outlives levels: one without tension must not inherit the last reel of another.
    m_enabled = enabled;
    m_startReelPosition = kNoTension;
}

void TensionDetector::detectTension(const SlotGrid& grid) {
    m_startReelPosition = kNoTension;
    if (!m_enabled)
        return;

    for (const Trigger& trigger : *m_triggers) {
        const SlotTile* tile = UniqueTileExtractor::findTileById(grid, trigger.tileId);
        const int reel = tile ? trigger.rule->getTensionPosition(*tile, grid, *m_winlines) : kNoTension;
        // Tension on the last reel leaves none after it: of 5 reels, 4 is skipped and 2 gives 3.
        if (reel == kNoTension || reel == grid.getReelsCount() - 1)
            continue;
        if (m_startReelPosition == kNoTension || reel + 1 < m_startReelPosition)
            m_startReelPosition = reel + 1;
    }
}

} // namespace zx
