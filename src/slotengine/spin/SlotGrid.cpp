/*
 * Shapes the flat cell store and keeps a short summary per reel for quick index tests. A change
 * only marks the summaries stale; the next query rebuilds them all, and every visible cell must
 * hold a tile by then.
 */
#include "slotengine/spin/SlotGrid.h"

#include <algorithm>

namespace zx {

void SlotGrid::configure(const RowCounts& rowCounts) {
    m_rowCounts = rowCounts;
    m_maxRows = rowCounts.empty() ? -1 : std::ranges::max(rowCounts);
    m_cells.assign(rowCounts.size() * std::max(m_maxRows, 0), nullptr);
    m_areSummariesStale = true;
}

bool SlotGrid::mayShowAnyIndex(std::uint64_t indices) const {
    for (int reel = 0; reel < getReelsCount(); ++reel) {
        const ReelSummary& shown = getReelSummary(reel);
        if (!shown.isComplete() || (shown.m_indices & indices) != 0)
            return true;
    }
    return false;
}

void SlotGrid::summarise() const {
    m_summaries.assign(m_rowCounts.size(), {});
    for (int reel = 0; reel < getReelsCount(); ++reel) {
        ReelSummary& summary = m_summaries[reel];
        for (const SlotTile* tile : getReel(reel)) {
            summary.m_isComplete &= tile->index >= 0 && tile->index < kSummarisedIndices;
            // Once a reel is incomplete its bits stop growing, which also keeps the shift below
            // 64.
            summary.m_indices |= summary.m_isComplete ? std::uint64_t{1} << tile->index : 0;
            summary.m_showsWild |= tile->flags.wild;
        }
    }
    m_areSummariesStale = false;
}

} // namespace zx
