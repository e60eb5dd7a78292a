#include "slotengine/spin/RubyDetector.h"

#include "slotengine/outcome/IOutcomeStorage.h"
#include "slotengine/spin/SlotGrid.h"

namespace zx {

void RubyDetector::detectRubies(const SlotGrid& grid) {
    grid.findPositions(m_positions, [](const SlotTile& tile) { return tile.flags.ruby != nullptr; });
    if (!m_positions.empty())
        m_outcomeStorage.addRubies(m_positions);
}

} // namespace zx
