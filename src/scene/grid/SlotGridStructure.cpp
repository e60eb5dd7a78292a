/*
 * Turns a layout and the rows of each reel into fixed positions for reels and cells. create
 * measures first and returns null on a fault; otherwise it fills the scale, then the reels, then
 * the bounds, which are computed from the reels. Afterwards getCellCenter derives positions from
 * the stored measures.
 */
#include "scene/grid/SlotGridStructure.h"

#include "engine/base/Log.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"
#include "scene/grid/SpinItemFactory.h"
#include "services/catalogue/ReelCells.h"

namespace zx {
namespace {

// The size of the picture of the first tile that can be one cell high; none when that picture does not decode.
engine::Size getSingleHighTileSize(const std::vector<SlotTile>& tiles) {
    const SlotTile* tile = ReelCells::singleHighTile(tiles);
    if (!tile)
        return {};
    // The machine's main picture: without it the reels would turn blank.
    const engine::FrameRef frame = engine::loadFrame(SpinItemFactory::getPictureName({.tile = tile}));
    return frame && frame->texture->decodes() ? frame->size : engine::Size{};
}

} // namespace

std::shared_ptr<const SlotGridStructure> SlotGridStructure::create(engine::Node* layout, const RowCounts& rowsPerReel,
                                                                   const std::vector<SlotTile>& tiles,
                                                                   bool hasEmptySpace) {
    std::string fault;
    const std::optional<ReelCells> cells = ReelCells::measure(
        layout, rowsPerReel, layout ? getSingleHighTileSize(tiles) : engine::Size{}, hasEmptySpace, fault);
    if (!cells) {
        engine::log::error("GridLayer.csb: {}", fault);
        return nullptr;
    }
    auto structure = std::make_shared<SlotGridStructure>();
    // Kept as a plain pointer, so the layout has to outlive the structure.
    structure->m_layout = layout;
    structure->m_hasEmptySpace = hasEmptySpace;
    structure->setCellSize(*cells);
    structure->populateSpinlineData(*cells, rowsPerReel);
    structure->populateBoundaries();
    return structure;
}

void SlotGridStructure::setCellSize(const ReelCells& cells) {
    m_scale = cells.scale;
    m_cellSize = cells.cellSize;
}

void SlotGridStructure::populateSpinlineData(const ReelCells& cells, const RowCounts& rowsPerReel) {
    for (std::size_t index = 0; index < cells.reels.size(); ++index) {
        const ReelCells::Reel& reel = cells.reels[index];
        const int rows = rowsPerReel[index];
        // Centres the rows in the rectangle. For 3 rows of 80 in a reel 300 high, bottomY is (300
        // - 160) / 2 = 70 and spawnY is 310, which leaves 30 free at both ends.
        const double bottomY = (reel.box.size.height - (rows - 1) * reel.cell.height) / 2;
        m_reels.push_back({.rowCount = rows,
                           .origin = {reel.box.center().x, reel.box.minY()},
                           .reelSize = reel.box.size,
                           .cellSize = reel.cell,
                           .bottomY = bottomY,
                           .spawnY = bottomY + rows * reel.cell.height,
                           .rectangle = reel.rectangle});
    }
}

// Needs at least one reel, ordered from left to right: the first gives the left and top edges, the
// last the right and bottom ones.
void SlotGridStructure::populateBoundaries() {
    const engine::Rect first = m_reels.front().rectangle->boundingBox();
    const engine::Rect last = m_reels.back().rectangle->boundingBox();
    m_bounds = {{first.minX(), last.minY()}, {last.maxX() - first.minX(), first.maxY() - last.minY()}};
}

// Rows count down from the top: with spawnY 310 and cells 80 high, row 0 lies at 230, row 2 at 70
// and row -1 at spawnY itself.
engine::Vec2 SlotGridStructure::getCellCenter(TilePosition position) const {
    const SpinlineData& reel = m_reels[position.reel];
    return reel.origin + engine::Vec2{0, reel.spawnY - (position.row + 1) * reel.cellSize.height};
}

} // namespace zx
