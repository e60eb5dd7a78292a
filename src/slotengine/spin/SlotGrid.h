#pragma once

#include "slotengine/level/SlotTile.h"
#include "slotengine/spin/TilePosition.h"

#include <cstdint>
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
    void setSlotTile(const SlotTile* tile, TilePosition position) {
        m_cells[indexOf(position)] = tile;
        m_areSummariesStale = true;
    }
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

    // What a filled reel shows, in brief, for the detectors' quick tests.
    class ReelSummary {
    public:
        // False when a tile's index is beyond what the summary holds: then it answers nothing.
        bool isComplete() const { return m_isComplete; }
        bool showsIndex(int index) const { return (m_indices >> index & 1) != 0; }
        bool showsWild() const { return m_showsWild; }

    private:
        friend class SlotGrid;

        std::uint64_t m_indices = 0; // a bit for each tile's place in its mode's list
        bool m_showsWild = false;
        bool m_isComplete = true;
    };
    const ReelSummary& getReelSummary(int reel) const {
        if (m_areSummariesStale)
            summarise();
        return m_summaries[reel];
    }

    // False only when no reel shows a tile whose index has its bit in `indices`.
    bool mayShowAnyIndex(std::uint64_t indices) const;

    // The bits for mayShowAnyIndex() of the tiles that pass `test`; all of them when an index has none.
    template <typename Test>
    static std::uint64_t indicesOf(const std::vector<SlotTile>& tiles, Test&& test) {
        std::uint64_t indices = 0;
        for (const SlotTile& tile : tiles) {
            if (test(tile))
                indices |= tile.index >= 0 && tile.index < kSummarisedIndices ? std::uint64_t{1} << tile.index
                                                                              : ~std::uint64_t{0};
        }
        return indices;
    }

private:
    static constexpr int kSummarisedIndices = 64;

    int indexOf(TilePosition position) const { return position.reel * m_maxRows + position.row; }
    void summarise() const;

    RowCounts m_rowCounts;
    int m_maxRows = -1;
    std::vector<const SlotTile*> m_cells;

    // Made again when first asked for after a change.
    mutable std::vector<ReelSummary> m_summaries;
    mutable bool m_areSummariesStale = true;
};

} // namespace zx
