#include "scene/grid/SlotGridStructure.h"

#include "engine/base/Log.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"
#include "scene/grid/SpinItemFactory.h"

namespace zx {
namespace {

// The size of the picture of the first tile that can be one cell high; none when that picture does not decode.
engine::Size getSingleHighTileSize(const std::vector<SlotTile>& tiles) {
    for (const SlotTile& tile : tiles) {
        const std::vector<int>* heights = tile.flags.getStackHeights();
        if (tile.flags.ruby || tile.flags.tapTile || (heights && std::ranges::count(*heights, 1) == 0))
            continue;
        // The machine's main picture: without it the reels would turn blank.
        const engine::FrameRef frame = engine::loadFrame(SpinItemFactory::getPictureName({.tile = &tile}));
        return frame && frame->texture->decodes() ? frame->size : engine::Size{};
    }
    return {};
}

// Symbols keep the size of their pictures unless the layout gives them a width.
double calculateScale(const engine::Node& layout, engine::Size picture) {
    const engine::Node* identifier = layout.child("tileSizeidentifier");
    return identifier && picture.width > 0 ? identifier->width() / picture.width : 1;
}

} // namespace

std::shared_ptr<const SlotGridStructure> SlotGridStructure::create(engine::Node* layout, const RowCounts& rowsPerReel,
                                                                   const std::vector<SlotTile>& tiles,
                                                                   bool hasEmptySpace) {
    if (!layout || rowsPerReel.empty()) {
        engine::log::error("GridLayer.csb: there is no \"slotgrid\", or no reel to put in it");
        return nullptr;
    }
    auto structure = std::make_shared<SlotGridStructure>();
    structure->m_layout = layout;
    structure->m_hasEmptySpace = hasEmptySpace;
    if (!structure->setCellSize(tiles) || !structure->populateSpinlineData(rowsPerReel))
        return nullptr;
    structure->populateBoundaries();
    return structure;
}

bool SlotGridStructure::setCellSize(const std::vector<SlotTile>& tiles) {
    const engine::Size picture = getSingleHighTileSize(tiles);
    m_scale = calculateScale(*m_layout, picture);
    m_cellSize = picture * m_scale;
    if (m_cellSize.width >= 1 && m_cellSize.height >= 1)
        return true;
    engine::log::error("GridLayer.csb: no symbol gives the cells a size");
    return false;
}

bool SlotGridStructure::populateSpinlineData(const RowCounts& rowsPerReel) {
    for (const int rows : rowsPerReel) {
        const std::string name = fmt::format("reelRect{}", m_reels.size());
        engine::Node* rectangle = m_layout->child(name);
        if (!rectangle || !rectangle->child("reel_bg") || rows < 1) {
            engine::log::error("GridLayer.csb: \"{}\" is missing, lacks its \"reel_bg\" or has no rows", name);
            return false;
        }
        const engine::Rect box = rectangle->boundingBox();
        engine::Size cell = m_cellSize;
        // Symbols and the gaps between them share the height that the symbols would take alone.
        if (const int symbols = (rows + 1) / 2; m_hasEmptySpace)
            cell.height = cell.height * symbols / rows;
        // A reel shows its rows whole, so a cell taller than the reel comes of a senseless picture; and a reel turns
        // a few cells a second, so on such cells a spin would take hours to land.
        if (cell.height > box.size.height) {
            engine::log::error("GridLayer.csb: a symbol's picture makes the cells of \"{}\" {} high, taller than the "
                               "reel",
                               name, cell.height);
            return false;
        }
        const double bottomY = (box.size.height - (rows - 1) * cell.height) / 2;
        m_reels.push_back({.rowCount = rows,
                           .origin = {box.center().x, box.minY()},
                           .reelSize = box.size,
                           .cellSize = cell,
                           .bottomY = bottomY,
                           .spawnY = bottomY + rows * cell.height,
                           .rectangle = rectangle});
    }
    return true;
}

void SlotGridStructure::populateBoundaries() {
    const engine::Rect first = m_reels.front().rectangle->boundingBox();
    const engine::Rect last = m_reels.back().rectangle->boundingBox();
    m_bounds = {{first.minX(), last.minY()}, {last.maxX() - first.minX(), first.maxY() - last.minY()}};
}

engine::Vec2 SlotGridStructure::getCellCenter(TilePosition position) const {
    const SpinlineData& reel = m_reels[position.reel];
    return reel.origin + engine::Vec2{0, reel.spawnY - (position.row + 1) * reel.cellSize.height};
}

} // namespace zx
