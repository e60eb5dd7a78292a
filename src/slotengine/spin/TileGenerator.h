#pragma once

#include "slotengine/spin/SpinResults.h"

#include <vector>

namespace zx {

// Draws tiles of the current game mode by weight. The outcome weights decide a spin; the teaser weights, which favour
// the exciting tiles, only dress the reels while they turn.
class TileGenerator {
public:
    TileGenerator();

    // Rebuilds every table. The list must stay where it is while the generator uses it.
    void setCurrentTiles(const std::vector<SlotTile>& tiles);

    // Takes effect at the next setCurrentTiles().
    void setTeaserStripMultiplier(double multiplier) { m_teaserMultiplier = multiplier; }

    const SlotTile* generateTile(int reel, bool teaser) const;
    SimulationTile generateSimulationTile(int reel, bool teaser) const;

    // Draws the height and the multiplier that the tile's flags allow.
    SimulationTile generateSimulationTileFromSlotTile(const SlotTile* tile) const;
    int generateMultiplierValue(const SlotTile& tile) const;

    // An outcome tile that is one row high.
    SimulationTile generateShortTile(int reel) const;

    SimulationTile generateEmptySimulationTile() const { return {.tile = &m_emptyTile}; }

    // Whether the current tiles may land as mysteries or with multipliers; when not, a spin need not look for them.
    bool canLandMysteryOrMultiplier() const { return m_canLandMysteryOrMultiplier; }

    // All mystery tiles of a spin turn into one tile, drawn once.
    void reGenerateMysteryReplacingSlotTile();
    SimulationTile generateMysteryReplacingSimulationTile() const;

private:
    class WeightTable {
    public:
        void add(const SlotTile& tile, double weight);
        bool empty() const { return m_tiles.empty(); }
        const SlotTile* generateRandomTile() const;

    private:
        std::vector<const SlotTile*> m_tiles;
        std::vector<double> m_runningSums;
        double m_total = 0.0;
    };

    void addToReels(const SlotTile& tile);

    std::vector<WeightTable> m_outcomeTables; // per reel
    std::vector<WeightTable> m_teaserTables;  // per reel
    double m_teaserMultiplier = 1.0;

    WeightTable m_mysteryReplacers;
    const SlotTile* m_mysteryReplacingTile = nullptr;
    bool m_hasMysteryTiles = false; // in any mode so far
    bool m_canLandMysteryOrMultiplier = false;

    SlotTile m_emptyTile;
};

} // namespace zx
