#pragma once

#include "slotengine/spin/SimulationGrid.h"

#include <vector>

namespace zx {

// Moves a reel by one row when a nudge tile has landed next to the centre line (the first win line).
class Nudger {
public:
    Nudger(const SlotGrid& slotGrid, SimulationGrid& simulationGrid);

    void setWinlines(const Winlines& winlines) { m_winlines = &winlines; }

    void reset();

    // Moves the strips; the slot grid must be extracted again afterwards.
    void applyNudging();

    // How each reel moved on the last spin.
    const std::vector<ReelNudgeDirection>& getNudgeDirections() const { return m_directions; }
    bool isAnyReelNudged() const;

private:
    // How firmly a tile asks for a move; the firmer of a reel's two candidates gets its way.
    enum class NudgingTileEffectOnReel { None, Undirected, Explicit };

    ReelNudgeDirection getNudgingDirectionForReel(int reel) const;
    NudgingTileEffectOnReel getEffect(TilePosition position, ClassicNudgExtraFlag::Direction towardsCentre) const;

    const SlotGrid& m_slotGrid;
    SimulationGrid& m_simulationGrid;
    const Winlines* m_winlines = nullptr;
    std::vector<ReelNudgeDirection> m_directions;
};

} // namespace zx
