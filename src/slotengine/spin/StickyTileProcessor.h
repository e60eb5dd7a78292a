#pragma once

#include "slotengine/spin/SpinResults.h"

#include <memory>
#include <vector>

namespace zx {

class SlotGrid;

// Keeps the tiles that stay on the grid for several spins. One born on spin N with duration D covers its cell on spins
// N + 1 to N + D, and first moves on spin N + 2. The strips beneath are never changed.
class StickyTileProcessor {
public:
    // Drops every sticky tile and places those that a mode begins with.
    void reset(const RowCounts& rowCounts, const std::vector<SlotTile>& tiles);

    // Drops the expired ones, moves and ages the rest, and writes them into the grid.
    void applyExistingStickies(SlotGrid& grid);

    // Makes the sticky tiles among the winning positions stay.
    void detectNewStickyTiles(const SlotGrid& grid, const std::vector<WinData>& wins);

    bool isTileAtPositionStuck(TilePosition position) const;

    // In order of birth. A record keeps its address for life, so a view can tell whether its own is still held.
    const std::vector<std::shared_ptr<StickySlotTile>>& getStickyDataArray() const { return m_stickies; }

private:
    void addSticky(const SlotTile& tile, TilePosition position);
    void addStartStickies(const SlotTile& tile);
    void move(StickySlotTile& sticky) const;

    RowCounts m_rowCounts;
    std::vector<std::shared_ptr<StickySlotTile>> m_stickies;
};

} // namespace zx
