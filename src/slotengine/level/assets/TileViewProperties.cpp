/*
 * Picks the view for a tile, falling back to the default one, and gathers the names its views use.
 */
#include "slotengine/level/assets/TileViewProperties.h"

#include "slotengine/spin/SpinResults.h"

namespace zx {

const SlotTileView& TileViewProperties::getTileView(const SimulationTile& tile) const {
    return getView(tile.multiplier > 1 ? TileViewDataKey::Multiplier : TileViewDataKey::Default);
}

const SlotTileView& TileViewProperties::getView(TileViewDataKey key) const {
    // The at call finds its key because the map starts out with a default view and no method
    // removes one.
    return m_views.at(m_views.contains(key) ? key : TileViewDataKey::Default);
}

// Blank names are skipped, but a name that two views share is listed twice.
std::vector<std::string> TileViewProperties::collect(std::string SlotTileView::*name) const {
    std::vector<std::string> names;
    for (const auto& [key, view] : m_views) {
        if (!(view.*name).empty())
            names.push_back(view.*name);
    }
    return names;
}

} // namespace zx
