#include "slotengine/spin/SlotGrid.h"

#include <algorithm>

namespace zx {

void SlotGrid::configure(const RowCounts& rowCounts) {
    m_rowCounts = rowCounts;
    m_maxRows = rowCounts.empty() ? -1 : std::ranges::max(rowCounts);
    m_cells.assign(rowCounts.size() * std::max(m_maxRows, 0), nullptr);
}

} // namespace zx
