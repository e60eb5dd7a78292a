#pragma once

#include "scene/grid/SpinLine.h"

namespace zx {

// The sticky tiles, which stay over the grid while the reels turn beneath them. Each stands on a plate that hides
// whatever the reel has in its cell.
class StickyTileViews {
public:
    StickyTileViews(const GridContext& context, const std::vector<SpinLine*>& reels, engine::Node& layer)
        : m_context(context), m_reels(reels), m_layer(layer) {}

    // Gives a view to every sticky tile that has none: drawn afresh, or as the reel shows it.
    void addStickyTileViews(bool fromRecords);
    // Once a spin is computed: hands the expired views to their reels, and moves the others to their new cells.
    void updateStickyTiles();

    // Null when no view stands there.
    SpinItem* getSpinItemAt(TilePosition position) const;

private:
    struct View {
        std::shared_ptr<StickySlotTile> record;
        // The cell that the view is on or moving to; the record's runs ahead of it.
        TilePosition position;
        engine::Node* plate = nullptr;
        SpinItem* item = nullptr;
    };

    SpinItem* createItem(const StickySlotTile& record, bool fromRecord) const;
    void removeExpiredStickyTileViews();
    void moveStickyTileViews();

    const GridContext& m_context;
    const std::vector<SpinLine*>& m_reels;
    engine::Node& m_layer;
    std::vector<View> m_views;
};

} // namespace zx
