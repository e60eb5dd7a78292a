/*
 * Builds one reel for each column of the grid, all in a single layer that is clipped to the grid's
 * bounds.
 */
#include "scene/grid/SpinLineFactory.h"

namespace zx {

std::vector<SpinLine*> SpinLineFactory::generateSpinlines() const {
    const SlotGridStructure& structure = *m_context.structure;
    engine::Node* layer = addClippedLayer(structure.getLayout(), structure.getBounds());
    std::vector<SpinLine*> reels;
    reels.reserve(structure.getReelCount());
    for (int reel = 0; reel < structure.getReelCount(); ++reel)
        reels.push_back(layer->add<SpinLine>(reel, m_context));
    return reels;
}

engine::Node* addClippedLayer(engine::Node& gridLayout, const engine::Rect& window) {
    auto* clip = gridLayout.add<engine::Node>();
    clip->setPosition(window.origin);
    clip->setSize(window.size);
    clip->setClipsChildren(true);
    auto* layer = clip->add<engine::Node>();
    // Cancels the clip node's offset: with the window at (30, 20) the layer sits at (-30, -20), so
    // children keep using grid coordinates.
    layer->setPosition(-window.origin);
    return layer;
}

} // namespace zx
