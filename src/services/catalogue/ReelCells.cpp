#include "services/catalogue/ReelCells.h"

#include <algorithm>
#include <fmt/format.h>

namespace zx {
namespace {

// Symbols keep the size of their pictures unless the layout gives them a width.
double calculateScale(const engine::Node& grid, engine::Size picture) {
    const engine::Node* identifier = grid.child("tileSizeidentifier");
    return identifier && picture.width > 0 ? identifier->width() / picture.width : 1;
}

} // namespace

const SlotTile* ReelCells::singleHighTile(const std::vector<SlotTile>& tiles) {
    for (const SlotTile& tile : tiles) {
        const std::vector<int>* heights = tile.flags.getStackHeights();
        if (!tile.flags.ruby && !tile.flags.tapTile && (!heights || std::ranges::count(*heights, 1) > 0))
            return &tile;
    }
    return nullptr;
}

std::string ReelCells::pictureName(const SimulationTile& tile) {
    std::string name = fmt::format("{}_item", tile.tile->id);
    if (tile.multiplier > 1)
        name += fmt::format("_x{}", tile.multiplier);
    if (tile.tile->flags.stacked)
        name += fmt::format("_{}", tile.height);
    return name + ".png";
}

std::optional<ReelCells> ReelCells::measure(const engine::Node* grid, const RowCounts& rowsPerReel,
                                            engine::Size picture, bool hasEmptySpace, std::string& fault) {
    if (!grid || rowsPerReel.empty()) {
        fault = "there is no \"slotgrid\", or no reel to put in it";
        return std::nullopt;
    }
    ReelCells cells;
    cells.scale = calculateScale(*grid, picture);
    cells.cellSize = picture * cells.scale;
    if (!(cells.cellSize.width >= 1 && cells.cellSize.height >= 1)) {
        fault = "no symbol gives the cells a size";
        return std::nullopt;
    }
    for (const int rows : rowsPerReel) {
        const std::string name = fmt::format("reelRect{}", cells.reels.size());
        engine::Node* rectangle = grid->child(name);
        if (!rectangle || !rectangle->child("reel_bg") || rows < 1) {
            fault = fmt::format("\"{}\" is missing, lacks its \"reel_bg\" or has no rows", name);
            return std::nullopt;
        }
        const engine::Rect box = rectangle->boundingBox();
        engine::Size cell = cells.cellSize;
        // Symbols and the gaps between them share the height that the symbols would take alone.
        if (const int symbols = (rows + 1) / 2; hasEmptySpace)
            cell.height = cell.height * symbols / rows;
        // A reel shows its rows whole, so a cell taller than the reel comes of a senseless picture; and a reel turns
        // a few cells a second, so on such cells a spin would take hours to land.
        if (cell.height > box.size.height) {
            fault = fmt::format("a symbol's picture makes the cells of \"{}\" {} high, taller than the reel", name,
                                cell.height);
            return std::nullopt;
        }
        cells.reels.push_back({rectangle, box, cell});
    }
    return cells;
}

} // namespace zx
