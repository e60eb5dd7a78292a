#pragma once

#include "engine/graph/DrawNode.h"
#include "slotengine/spin/TilePosition.h"

namespace zx {

class SlotGridStructure;

// One win line, drawn as a neon tube from the grid's left edge through its cells to the right edge.
class WinlineDisplay : public engine::DrawNode {
public:
    WinlineDisplay(const Winline& line, const SlotGridStructure& structure, engine::Color color);
};

// The level's win lines, in the grid's space, each hidden until it is asked for.
class WinlineLayer : public engine::Node {
public:
    WinlineLayer(const Winlines& lines, const SlotGridStructure& structure);

    // An index that names no line shows nothing.
    void displayWinline(int index);
    void displayAllWinlinesOfWin(const std::vector<int>& indices);
    void hideAllWinlines();
};

} // namespace zx
