#pragma once

#include "engine/graph/Node.h"
#include "services/catalogue/ReelCells.h"
#include "slotengine/level/SlotTile.h"
#include "slotengine/spin/TilePosition.h"

namespace zx {

// The measures of one reel. Heights are above its origin, the middle of its rectangle's bottom edge.
struct SpinlineData {
    int rowCount = 0;
    engine::Vec2 origin;
    engine::Size reelSize;
    engine::Size cellSize;
    // The centres of the bottom row, and of the first cell above the top row.
    double bottomY = 0;
    double spawnY = 0;
    engine::Node* rectangle = nullptr;
};

// The geometry of a level's reels, read from the "slotgrid" node of its layout, in whose space all of it lies.
class SlotGridStructure {
public:
    // Null, with a logged error, when the layout or the symbols cannot make a grid of this shape.
    static std::shared_ptr<const SlotGridStructure> create(engine::Node* layout, const RowCounts& rowsPerReel,
                                                           const std::vector<SlotTile>& tiles, bool hasEmptySpace);

    engine::Node& getLayout() const { return *m_layout; }
    bool hasEmptySpace() const { return m_hasEmptySpace; }
    // What a symbol's picture is scaled by, and the size that this gives it.
    double getScale() const { return m_scale; }
    engine::Size getCellSize() const { return m_cellSize; }
    const engine::Rect& getBounds() const { return m_bounds; }

    int getReelCount() const { return static_cast<int>(m_reels.size()); }
    const SpinlineData& getSpinlineData(int reel) const { return m_reels[reel]; }
    engine::Vec2 getCellCenter(TilePosition position) const;

private:
    void setCellSize(const ReelCells& cells);
    void populateSpinlineData(const ReelCells& cells, const RowCounts& rowsPerReel);
    void populateBoundaries();

    engine::Node* m_layout = nullptr;
    bool m_hasEmptySpace = false;
    double m_scale = 1;
    engine::Size m_cellSize;
    engine::Rect m_bounds;
    std::vector<SpinlineData> m_reels;
};

} // namespace zx
