#pragma once

#include "slotengine/steering/RigDataProviders.h"
#include "slotengine/steering/RigType.h"

namespace zx {

class SimulationGrid;
class StickyTileProcessor;

// Overwrites a few cells of a drawn grid, in the strips too, so that a trigger fires or a top win lands.
class Rigger final : public IRiggableTilePositionProvider {
public:
    Rigger(SlotGrid& slotGrid, SimulationGrid& simulationGrid, const GameModeManager& gameModeManager,
           const StickyTileProcessor& stickies);

    void reset() { m_riggedPositions.clear(); }

    // Leaves the grids alone when the mode offers no way, or too few cells are free.
    void applyRigging(RigType type);

    // Whether the last spin was changed.
    bool isRigged() const { return !m_riggedPositions.empty(); }

    std::set<TilePosition> getAllRiggableTilePositions() const override;
    Winlines getWinlines() const override;

private:
    const IRigDataProvider& getRigDataProviderByType(RigType type) const;
    bool isRiggableTile(TilePosition position) const;
    bool is1HeightTile(TilePosition position) const;
    const SlotTile* getSlotTileById(int id) const;
    void replaceRiggableTilesOnGrids(int tileId);
    void replaceTileOnGrids(TilePosition position, const SlotTile* tile);

    SlotGrid& m_slotGrid;
    SimulationGrid& m_simulationGrid;
    const GameModeManager& m_gameModeManager;
    const StickyTileProcessor& m_stickies;
    TriggerRigDataProvider m_triggerProvider;
    WinRigDataProvider m_winProvider;
    TilePositions m_riggedPositions;
};

} // namespace zx
