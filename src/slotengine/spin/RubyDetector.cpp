#include "slotengine/spin/RubyDetector.h"

#include "slotengine/outcome/IOutcomeStorage.h"
#include "slotengine/spin/SlotGrid.h"

namespace zx {

void RubyDetector::setTiles(const std::vector<SlotTile>& tiles) {
    m_rubyIndices = SlotGrid::indicesOf(tiles, [](const SlotTile& tile) { return tile.flags.ruby != nullptr; });
}

// Most grids show no ruby, which the grid's summary tells at a glance.
void RubyDetector::detectRubies(const SlotGrid& grid) {
    m_positions.clear();
    if (!grid.mayShowAnyIndex(m_rubyIndices))
        return;
    grid.findPositions(m_positions, [](const SlotTile& tile) { return tile.flags.ruby != nullptr; });
    if (!m_positions.empty())
        m_outcomeStorage.addRubies(m_positions);
}

} // namespace zx
