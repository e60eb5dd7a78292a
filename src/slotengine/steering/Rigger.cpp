/*
 * Forces a result onto grids that are already drawn. applyRigging() asks a provider for rigs, lets
 * the algorithm of each pick cells through the interface that Rigger implements, and writes the
 * rig's tile there. The picked cells are kept in m_riggedPositions, which also answers isRigged(),
 * so reset() has to come before the rigging of another spin.
 */
#include "slotengine/steering/Rigger.h"

#include "slotengine/modes/GameModeManager.h"
#include "slotengine/spin/SimulationGrid.h"
#include "slotengine/spin/SlotGrid.h"
#include "slotengine/spin/StickyTileProcessor.h"

#include <algorithm>

namespace zx {

Rigger::Rigger(SlotGrid& slotGrid, SimulationGrid& simulationGrid, const GameModeManager& gameModeManager,
               const StickyTileProcessor& stickies)
    : m_slotGrid(slotGrid),
      m_simulationGrid(simulationGrid),
      m_gameModeManager(gameModeManager),
      m_stickies(stickies),
      m_triggerProvider(gameModeManager),
      m_winProvider(gameModeManager) {}

void Rigger::applyRigging(RigType type) {
    std::vector<RigData> rigs = getRigDataProviderByType(type).getRigDataContainer();
    // An algorithm that returns no cells leaves isRigged() false, and the next rig from the back
    // gets its try. Positions left from an earlier spin would keep the loop from starting at all.
    for (; !rigs.empty() && !isRigged(); rigs.pop_back()) {
        const RigData& rig = rigs.back();
        m_riggedPositions = rig.algorithm->getRiggableTilePositions(*this, rig.count);
        replaceRiggableTilesOnGrids(rig.tileId);
    }
}

std::set<TilePosition> Rigger::getAllRiggableTilePositions() const {
    std::set<TilePosition> positions;
    m_slotGrid.forEachTile([&](TilePosition position, const SlotTile&) {
        if (isRiggableTile(position))
            positions.insert(position);
    });
    return positions;
}

Winlines Rigger::getWinlines() const {
    return m_gameModeManager.getCurrentWinlines();
}

const IRigDataProvider& Rigger::getRigDataProviderByType(RigType type) const {
    // Every other type gets the win provider, None included, so the caller has to sort out None
    // beforehand.
    if (type == RigType::Trigger)
        return m_triggerProvider;
    return m_winProvider;
}

bool Rigger::isRiggableTile(TilePosition position) const {
    const SlotTile& shown = *m_slotGrid.getSlotTile(position);
    // The height comes from the simulation grid and the flags from the slot grid, so the two must
    // agree on the cell.
    return is1HeightTile(position) && !shown.flags.classicNudge && !shown.isEmpty &&
           !m_stickies.isTileAtPositionStuck(position);
}

bool Rigger::is1HeightTile(TilePosition position) const {
    return m_simulationGrid.getSimulationTileByPosition(position).height == 1;
}

const SlotTile* Rigger::getSlotTileById(int id) const {
    const std::vector<SlotTile>& tiles = m_gameModeManager.getCurrentTiles();
    const auto found = std::ranges::find(tiles, id, &SlotTile::id);
    return found == tiles.end() ? nullptr : &*found;
}

void Rigger::replaceRiggableTilesOnGrids(int tileId) {
    const SlotTile* tile = getSlotTileById(tileId);
    for (const TilePosition position : m_riggedPositions)
        replaceTileOnGrids(position, tile);
}

void Rigger::replaceTileOnGrids(TilePosition position, const SlotTile* tile) {
    // Both grids get the same tile; otherwise the strips and the visible cells would tell
    // different results.
    m_simulationGrid.replaceSimulationTile(position, tile);
    m_slotGrid.setSlotTile(tile, position);
}

} // namespace zx
