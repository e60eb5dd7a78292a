#include "slotengine/rules/UniqueTileExtractor.h"

#include "slotengine/spin/SlotGrid.h"

#include <bit>
#include <utility>

namespace zx {
namespace {

bool takesPart(const SlotTile& tile) {
    return !tile.flags.ruby && !tile.isEmpty;
}

} // namespace

const std::vector<const SlotTile*>& UniqueTileExtractor::extractUniqueTiles(const SlotGrid& grid) {
    // Filing each tile under its index sorts them and drops the repeats in one pass; a bit for each index filed keeps
    // the gaps out without a second look at every place.
    std::uint64_t filed = 0;
    bool fitsBits = true;
    grid.forEachTile([&](TilePosition, const SlotTile& tile) {
        if (!takesPart(tile))
            return;
        if (tile.index >= std::ssize(m_byIndex))
            m_byIndex.resize(tile.index + 1);
        m_byIndex[tile.index] = &tile;
        fitsBits &= tile.index < kBits;
        filed |= fitsBits ? std::uint64_t{1} << tile.index : 0;
    });

    m_tiles.clear();
    if (fitsBits) {
        for (; filed != 0; filed &= filed - 1)
            m_tiles.push_back(std::exchange(m_byIndex[std::countr_zero(filed)], nullptr));
    } else {
        for (const SlotTile*& tile : m_byIndex) {
            if (tile)
                m_tiles.push_back(std::exchange(tile, nullptr));
        }
    }
    return m_tiles;
}

const SlotTile* UniqueTileExtractor::findTileById(const SlotGrid& grid, int id) {
    const SlotTile* found = nullptr;
    grid.forEachTile([&](TilePosition, const SlotTile& tile) { found = tile.id == id ? &tile : found; });
    return found && takesPart(*found) ? found : nullptr;
}

} // namespace zx
