/*
 * Keeps sticky tiles alive from spin to spin, moving them and counting down their spins. A mode
 * change resets the list; after that each spin first applies the held stickies to the grid, then
 * adds new ones once its wins are known. Records point at the mode's tiles, so the tile list must
 * outlive them.
 */
#include "slotengine/spin/StickyTileProcessor.h"

#include "slotengine/spin/RandomNumberGenerator.h"
#include "slotengine/spin/SlotGrid.h"

#include <algorithm>

namespace zx {
namespace {

struct Movement {
    bool bounced = false;
    int position = 0;
};

// One step along an axis of `count` cells, mirrored at either end. A step that is too long still lands outside.
Movement getStickyTileMovementData(int position, int count, int step) {
    const int target = position + step;
    const int last = count - 1;
    if (target < 0)
        return {true, -target};
    // Of 5 cells, position 4 with step 1 aims at 5 and lands on 3.
    if (target > last)
        return {true, last - (target - last)};
    return {false, target};
}

// Picks one of four directions, never a diagonal. Assigning whole displacements also clears the
// bounce marks.
void drawRandomStep(StickySlotTile& sticky) {
    const bool alongReels = RandomNumberGenerator::getRandomInteger(0, 1) == 1;
    const int step = RandomNumberGenerator::getRandomInteger(0, 1) == 1 ? -1 : 1;
    sticky.reelDisplacement = {.step = alongReels ? step : 0};
    sticky.rowDisplacement = {.step = alongReels ? 0 : step};
}

// The bounce already landed on the mirrored cell, so the step is reversed only before the next
// move. After a bounce from 4 to 3, step 1 becomes -1 and leads to 2.
void turnAfterBounce(StickySlotTile::Displacement& displacement) {
    if (displacement.bounced)
        displacement = {.step = -displacement.step};
}

} // namespace

void StickyTileProcessor::reset(const RowCounts& rowCounts, const std::vector<SlotTile>& tiles) {
    m_rowCounts = rowCounts;
    m_stickies.clear();
    for (const SlotTile& tile : tiles) {
        if (tile.flags.sticky && tile.flags.sticky->hasStart)
            addStartStickies(tile);
    }
}

void StickyTileProcessor::addStartStickies(const SlotTile& tile) {
    const StickyExtraFlag& flag = *tile.flags.sticky;
    for (const TilePosition position : flag.startPositions) {
        if (isInsideGrid(position, m_rowCounts))
            addSticky(tile, position);
    }

    TilePositions pool;
    for (int reel = 0; reel < std::ssize(m_rowCounts); ++reel) {
        for (int row = 0; row < m_rowCounts[reel]; ++row) {
            if (std::ranges::count(flag.startPositions, TilePosition{reel, row}) == 0)
                pool.push_back({reel, row});
        }
    }
    // The last cell of the pool replaces each picked one, so none is drawn twice. A count larger
    // than the pool just uses it up.
    for (int picked = 0; picked < flag.randomStartCount && !pool.empty(); ++picked) {
        const int index = RandomNumberGenerator::getRandomInteger(0, static_cast<int>(pool.size()) - 1);
        addSticky(tile, pool[index]);
        pool[index] = pool.back();
        pool.pop_back();
    }
}

void StickyTileProcessor::addSticky(const SlotTile& tile, TilePosition position) {
    const StickyExtraFlag& flag = *tile.flags.sticky;
    m_stickies.push_back(std::make_shared<StickySlotTile>(StickySlotTile{
        .tile = &tile,
        .position = position,
        .duration = flag.duration,
        .remaining = flag.duration,
        .reelDisplacement = {.step = flag.reelStep},
        .rowDisplacement = {.step = flag.rowStep},
    }));
}

void StickyTileProcessor::applyExistingStickies(SlotGrid& grid) {
    // Expired stickies go at the start of the following spin, so one on its last spin still counts
    // as stuck. With duration 2, remaining falls to 1, then 0, and the third call drops it.
    std::erase_if(m_stickies, [](const auto& sticky) { return sticky->remaining <= 0; });

    for (const auto& sticky : m_stickies) {
        // A full count means it has not been shown yet, so it first covers the cell where it was
        // born.
        if (sticky->remaining != sticky->duration && sticky->tile->flags.sticky->hasDirection)
            move(*sticky);
        --sticky->remaining;
        grid.setSlotTile(sticky->tile, sticky->position);
    }
}

void StickyTileProcessor::move(StickySlotTile& sticky) const {
    if (sticky.tile->flags.sticky->isDirectionRandom) {
        drawRandomStep(sticky);
    } else {
        turnAfterBounce(sticky.reelDisplacement);
        turnAfterBounce(sticky.rowDisplacement);
    }

    const auto [reel, row] = sticky.position;
    const int reelCount = static_cast<int>(m_rowCounts.size());
    const Movement across = getStickyTileMovementData(reel, reelCount, sticky.reelDisplacement.step);
    const Movement down = getStickyTileMovementData(row, m_rowCounts[reel], sticky.rowDisplacement.step);

    // The next reel may be shorter than this one.
    const TilePosition target{across.position, down.position};
    // Row 3 of a 4-row reel has no match on a 3-row reel, so the sticky then keeps its cell.
    if (!isInsideGrid(target, m_rowCounts))
        return;

    sticky.position = target;
    sticky.reelDisplacement.bounced = across.bounced;
    sticky.rowDisplacement.bounced = down.bounced;
}

void StickyTileProcessor::detectNewStickyTiles(const SlotGrid& grid, const std::vector<WinData>& wins) {
    for (const WinData& win : wins) {
        for (const TilePosition position : win.positions) {
            const SlotTile& tile = *grid.getSlotTile(position);
            // A cell may belong to several wins, or be covered already; the check keeps a second
            // sticky off it.
            if (tile.flags.sticky && !isTileAtPositionStuck(position))
                addSticky(tile, position);
        }
    }
}

bool StickyTileProcessor::isTileAtPositionStuck(TilePosition position) const {
    return std::ranges::any_of(m_stickies, [&](const auto& sticky) { return sticky->position == position; });
}

} // namespace zx
