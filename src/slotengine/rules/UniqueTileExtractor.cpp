#include "slotengine/rules/UniqueTileExtractor.h"

#include "slotengine/spin/SlotGrid.h"

namespace zx {
namespace {

bool takesPart(const SlotTile& tile) {
    return !tile.flags.ruby && !tile.isEmpty;
}

} // namespace

const std::vector<const SlotTile*>& UniqueTileExtractor::extractUniqueTiles(const SlotGrid& grid) {
    // Filing each tile under its index sorts them and drops the repeats in one pass.
    m_tiles.assign(m_tiles.capacity(), nullptr);
    grid.forEachTile([this](TilePosition, const SlotTile& tile) {
        if (!takesPart(tile))
            return;
        if (tile.index >= std::ssize(m_tiles))
            m_tiles.resize(tile.index + 1);
        m_tiles[tile.index] = &tile;
    });
    std::erase(m_tiles, nullptr);
    return m_tiles;
}

const SlotTile* UniqueTileExtractor::findTileById(const SlotGrid& grid, int id) {
    const SlotTile* found = nullptr;
    grid.forEachTile([&](TilePosition, const SlotTile& tile) { found = tile.id == id ? &tile : found; });
    return found && takesPart(*found) ? found : nullptr;
}

} // namespace zx
