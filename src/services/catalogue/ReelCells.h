#pragma once

#include "engine/base/Geometry.h"
#include "engine/graph/Node.h"
#include "slotengine/level/SlotTile.h"
#include "slotengine/spin/SpinResults.h"
#include "slotengine/spin/TilePosition.h"

#include <optional>
#include <string>
#include <vector>

namespace zx {

// How a machine's layout holds its reels: the size of their cells, from the picture of a symbol one cell high, and the
// rectangle of each reel. The one reading of it, for the check of a download and for the grid of an opening machine,
// so that a machine that the check takes lays out.
struct ReelCells {
    // What a symbol's picture is scaled by, and the size that this gives it.
    double scale = 1;
    engine::Size cellSize;

    struct Reel {
        engine::Node* rectangle = nullptr;
        // In the grid node's space.
        engine::Rect box;
        // Shorter than cellSize where symbols share the reel with gaps.
        engine::Size cell;
    };
    std::vector<Reel> reels;

    // The first tile that can stand one cell high; null when none can.
    static const SlotTile* singleHighTile(const std::vector<SlotTile>& tiles);
    // Whether a tile on a reel shows the frame that pictureName gives it: gaps, rubies and tiles to tap draw their own.
    static bool showsItsPicture(const SlotTile& tile) {
        return !tile.isEmpty && !tile.flags.ruby && !tile.flags.tapTile;
    }
    // The frame of an ordinary, stacked or multiplier tile.
    static std::string pictureName(const SimulationTile& tile);

    // Of the layout's "slotgrid" node, for reels of these rows and a single-high symbol's picture of that size (none
    // when it has no picture). Null, with `fault` telling why, when they cannot make a grid of this shape.
    static std::optional<ReelCells> measure(const engine::Node* grid, const RowCounts& rowsPerReel,
                                            engine::Size picture, bool hasEmptySpace, std::string& fault);
};

} // namespace zx
