#pragma once

#include "slotengine/spin/SpinResults.h"

#include <cstdint>
#include <vector>

namespace zx {

class EmptySpacer;
class SlotGrid;
class StickyTileProcessor;
class TileGenerator;

// Up brings the row below the centre line onto it; Down brings the row above.
enum class ReelNudgeDirection : std::int8_t { None, Up, Down };

// The strip of drawn tiles behind each reel, top first, and the window of it that the player sees. A strip tile may
// be several rows high, so a "strip index" counts tiles while windows and margins count rows.
class SimulationGrid {
public:
    using Strip = std::vector<SimulationTile>;

    SimulationGrid(TileGenerator& tileGenerator, const EmptySpacer& emptySpacer);

    void configure(const RowCounts& rowCounts);

    // Drawing.
    void generateGrid();
    void extractSlotGrid(SlotGrid& grid) const;
    void nudge(const std::vector<ReelNudgeDirection>& directions);

    // Puts a tile, one row high, in place of the strip tile shown at a visible position.
    void replaceSimulationTile(TilePosition position, const SlotTile* tile);

    // Pads the strips to the same number of rows above and below every window, so that all reels scroll alike.
    void normaliseGrid();

    // Reading the strips.
    int getReelsCount() const { return static_cast<int>(m_reels.size()); }
    int getSimulationTilesCount(int reel) const { return static_cast<int>(m_reels[reel].strip.size()); }
    const SimulationTile& getSimulationTile(int reel, int stripIndex) const { return m_reels[reel].strip[stripIndex]; }
    const SimulationTile& getSimulationTileByPosition(TilePosition position) const;

    // The number of hidden rows above the windows of a normalised grid.
    int getHighestRowIndexInGrid() const { return m_highestWindowStart; }

    // The result's row is a strip index; (0, 0) when the strip has no such row.
    TilePosition mapSlotGridPositionToSimulationGridPosition(TilePosition position) const;

    // The strips with each tile repeated once for every row that it covers.
    std::vector<Strip> generateStackedExtendedSimulationGrid() const;

    // Reveals the mystery tiles in `grid` (the strips keep them) and lists the multiplier tiles.
    void extractMysteryAndMultiplierTiles(SlotGrid& grid, const StickyTileProcessor& stickies);

    // Gives every cell of an expansion the best multiplier that its tile had on that reel.
    void applyExpandedTilesInMultiplierTilesContainer(const std::vector<ExpandedTile>& expandedTiles);

    const std::vector<MysteryTileData>& getMysteryTileContainer() const { return m_mysteryTiles; }
    const std::vector<MultiplierTile>& getMultiplierTileContainer() const { return m_multiplierTiles; }

private:
    struct Reel {
        Strip strip;
        int visibleRows = 0;
        int windowStart = 0;
        int bottomMargin = 0;
    };

    template <typename Visitor>
    void forEachVisibleTile(Visitor&& visit) const;

    void addDrawnTile(int reel);
    void addAlternatingTile(int reel);
    void updateSimulationGridParameters();
    SimulationTile generateNormalisationTile(int reel, const SimulationTile& neighbour) const;
    void addSimulationTileForNudging(int reel, ReelNudgeDirection direction);
    int findMaxMultiplierForExpandingTileInReel(const SlotTile* tile, int reel) const;
    void updateMultiplierDataForExpandingTile(TilePosition position, const SlotTile* tile, int multiplier);

    TileGenerator& m_tileGenerator;
    const EmptySpacer& m_emptySpacer;
    std::vector<Reel> m_reels;
    int m_highestWindowStart = 1;
    int m_largestBottomMargin = 0;
    std::vector<MultiplierTile> m_multiplierTiles;
    std::vector<MysteryTileData> m_mysteryTiles;
};

} // namespace zx
