#include "scene/grid/SpinItemFactory.h"

#include "scene/grid/SlotGridStructure.h"
#include "slotengine/level/assets/LevelAssetsData.h"
#include "slotengine/spin/TileGenerator.h"

namespace zx {

using engine::create;

std::string SpinItemFactory::getPictureName(const SimulationTile& tile) {
    std::string name = fmt::format("{}_item", tile.tile->id);
    if (tile.multiplier > 1)
        name += fmt::format("_x{}", tile.multiplier);
    if (tile.tile->flags.stacked)
        name += fmt::format("_{}", tile.height);
    return name + ".png";
}

SpinItem* SpinItemFactory::createSpinItemFromSimulationTile(const SimulationTile& tile, int reel) const {
    SpinItem* item =
        createOfItsKind({.tile = tile,
                         .view = tile.tile->isEmpty ? m_assets.emptyTileView
                                                    : m_assets.getTileViewProperties(tile.tile->id).getTileView(tile),
                         .cellSize = m_structure.getSpinlineData(reel).cellSize,
                         .gridScale = m_structure.getScale()});
    item->setName(tile.tile->name);
    return item;
}

SpinItem* SpinItemFactory::createSpinItemFromSlotTile(const SlotTile* tile, int reel) const {
    return createSpinItemFromSimulationTile(m_generator.generateSimulationTileFromSlotTile(tile), reel);
}

SpinItem* SpinItemFactory::createOfItsKind(const SpinItemData& data) const {
    const SlotTile& tile = *data.tile.tile;
    if (tile.isEmpty)
        return create<EmptySpinItem>(data);
    if (tile.flags.ruby)
        return create<RubySpinItem>(data, m_xpPerRuby);
    if (tile.flags.tapTile)
        return create<TapTileSpinItem>(data);

    const std::string picture = getPictureName(data.tile);
    if (tile.flags.stacked)
        return create<StackedSpinItem>(data, engine::loadFrame(picture));
    if (tile.flags.classicNudge)
        return create<ClassicNudgeSpinItem>(data, picture);
    return create<SpinItem>(data, engine::loadFrame(picture));
}

} // namespace zx
