#pragma once

#include "slotengine/spin/TilePosition.h"

#include <cstdint>
#include <vector>

namespace zx {

class IOutcomeStorage;
class SlotGrid;
struct SlotTile;

// Reports the rubies of a spin, if there are any, to the outcome store.
class RubyDetector {
public:
    explicit RubyDetector(IOutcomeStorage& outcomeStorage) : m_outcomeStorage(outcomeStorage) {}

    // The current mode's, which are all that the grid shows.
    void setTiles(const std::vector<SlotTile>& tiles);

    void detectRubies(const SlotGrid& grid);

private:
    IOutcomeStorage& m_outcomeStorage;
    TilePositions m_positions;
    std::uint64_t m_rubyIndices = ~std::uint64_t{0}; // each bit a ruby's place in the list, or all when unknown
};

} // namespace zx
