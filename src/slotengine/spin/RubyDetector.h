#pragma once

#include "slotengine/spin/TilePosition.h"

namespace zx {

class IOutcomeStorage;
class SlotGrid;

// Reports the rubies of a spin, if there are any, to the outcome store.
class RubyDetector {
public:
    explicit RubyDetector(IOutcomeStorage& outcomeStorage) : m_outcomeStorage(outcomeStorage) {}

    void detectRubies(const SlotGrid& grid);

private:
    IOutcomeStorage& m_outcomeStorage;
    TilePositions m_positions;
};

} // namespace zx
