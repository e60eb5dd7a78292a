/*
 * Turns drawn tiles into the items that stand on the reels. A plain level tile first goes through
 * the generator, which makes a simulation tile of it; from there both kinds of request take one
 * path. On it the level's assets give the view, the grid gives cell size and scale, and the tile's
 * flags choose the item class. An item that has a frame also gets a smeared copy of it, painted
 * once for each picture and then reused.
 */
#include "scene/grid/SpinItemFactory.h"

#include "engine/graph/RenderTexture.h"
#include "scene/grid/SlotGridStructure.h"
#include "services/catalogue/ReelCells.h"
#include "slotengine/level/assets/LevelAssetsData.h"
#include "slotengine/spin/TileGenerator.h"

namespace zx {

using namespace engine;

namespace {

// Many faint copies, from the ends of the smear inwards, so that its middle is the most solid.
FrameRef paintSmear(const FrameRef& picture) {
    constexpr double kReach = 42;
    constexpr int kSteps = 14;
    constexpr double kOpacityAtTheEnds = 10;
    constexpr double kOpacityInTheMiddle = 34;
    auto* canvas = create<Node>();
    const Size size{picture->size.width, picture->size.height + 2 * kReach};
    // Each step paints a pair, one copy above the centre and one below. Step 14 has a share of
    // 13.5 / 14 = 0.96, so its copies stand about 40 points out; step 1 puts them 1.5 points out.
    for (int step = kSteps; step > 0; --step)
        for (const int side : {-1, 1}) {
            const double share = (step - 0.5) / kSteps;
            auto* copy = canvas->add<Sprite>(picture);
            copy->setPosition(size.center() + Vec2{0, side * share * kReach});
            copy->setOpacity(toChannel(mix(kOpacityInTheMiddle, kOpacityAtTheEnds, share)));
        }
    return renderToFrame(canvas, size);
}

} // namespace

std::string SpinItemFactory::getPictureName(const SimulationTile& tile) {
    return ReelCells::pictureName(tile);
}

SpinItem* SpinItemFactory::createSpinItemFromSimulationTile(const SimulationTile& tile, int reel) const {
    SpinItem* item =
        createOfItsKind({.tile = tile,
                         .view = tile.tile->isEmpty ? m_assets.emptyTileView
                                                    : m_assets.getTileViewProperties(tile.tile->id).getTileView(tile),
                         .cellSize = m_structure.getSpinlineData(reel).cellSize,
                         .gridScale = m_structure.getScale()});
    item->setName(tile.tile->name);
    if (item->frame())
        item->setSmear(getSmear(item->frame()));
    return item;
}

const FrameRef& SpinItemFactory::getSmear(const FrameRef& picture) const {
    // The first request for a picture inserts an empty entry, which is then painted. A std::map
    // leaves its entries in place as it grows, so the returned reference stays valid.
    FrameRef& smear = m_smears[picture];
    if (!smear)
        smear = paintSmear(picture);
    return smear;
}

SpinItem* SpinItemFactory::createSpinItemFromSlotTile(const SlotTile* tile, int reel) const {
    return createSpinItemFromSimulationTile(m_generator.generateSimulationTileFromSlotTile(tile), reel);
}

SpinItem* SpinItemFactory::createOfItsKind(const SpinItemData& data) const {
    const SlotTile& tile = *data.tile.tile;
    // Tiles that don't show their own picture leave here, before any picture name is asked for.
    if (!ReelCells::showsItsPicture(tile)) {
        if (tile.isEmpty)
            return create<EmptySpinItem>(data);
        if (tile.flags.ruby)
            return create<RubySpinItem>(data, m_xpPerRuby);
        return create<TapTileSpinItem>(data);
    }

    const std::string picture = getPictureName(data.tile);
    if (tile.flags.stacked)
        return create<StackedSpinItem>(data, loadFrame(picture));
    if (tile.flags.classicNudge)
        return create<ClassicNudgeSpinItem>(data, picture);
    return create<SpinItem>(data, loadFrame(picture));
}

} // namespace zx
