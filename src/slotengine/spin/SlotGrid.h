#pragma once

#include "slotengine/level/SlotTile.h"
#include "slotengine/spin/TilePosition.h"

#include <span>
#include <vector>

namespace zx {

// The visible tiles, which every detector reads. Cells are null until written; callers keep positions inside.
class SlotGrid {
public:
    // Takes a new shape and empties every cell.
    void configure(const RowCounts& rowCounts);

    int getReelsCount() const { return static_cast<int>(m_rowCounts.size()); }
    int getRowsCountForReel(int reel) const { return m_rowCounts[reel]; }
    int getMaxRows() const { return m_maxRows; }
    bool contains(TilePosition position) const { return isInsideGrid(position, m_rowCounts); }

    const SlotTile* getSlotTile(TilePosition position) const { return m_cells[indexOf(position)]; }
    void setSlotTile(const SlotTile* tile, TilePosition position) { m_cells[indexOf(position)] = tile; }
    std::span<const SlotTile* const> getReel(int reel) const {
        return std::span(m_cells).subspan(indexOf({reel, 0}), m_rowCounts[reel]);
    }

    // Calls `visit(position, tile)` reel by reel, top to bottom, on a filled grid.
    template <typename Visitor>
    void forEachTile(Visitor&& visit) const {
        for (int reel = 0; reel < getReelsCount(); ++reel) {
            int row = 0;
            for (const SlotTile* tile : getReel(reel))
                visit(TilePosition{reel, row++}, *tile);
        }
    }

    // Refills `positions` with the cells whose tile passes `test`, in the order of forEachTile().
    template <typename Test>
    void findPositions(TilePositions& positions, Test&& test) const {
        positions.clear();
        forEachTile([&](TilePosition position, const SlotTile& tile) {
            if (test(tile))
                positions.push_back(position);
        });
    }

private:
    int indexOf(TilePosition position) const { return position.reel * m_maxRows + position.row; }

    RowCounts m_rowCounts;
    int m_maxRows = -1;
    std::vector<const SlotTile*> m_cells;
};

} // namespace zx
