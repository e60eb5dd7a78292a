#pragma once

#include <cstdint>
#include <vector>

namespace zx {

class SlotGrid;
struct SlotTile;

// Finds the tiles of a grid that can win or trigger: all but rubies and gaps.
class UniqueTileExtractor {
public:
    // Each tile once, in the order of the mode's tile list. The next call overwrites the result.
    const std::vector<const SlotTile*>& extractUniqueTiles(const SlotGrid& grid);

    // Null when no such tile is showing.
    static const SlotTile* findTileById(const SlotGrid& grid, int id);

private:
    static constexpr int kBits = 64;

    std::vector<const SlotTile*> m_tiles;
    std::vector<const SlotTile*> m_byIndex; // all null between calls
};

} // namespace zx
