/*
 * Picks a direction for each reel from the flags of the tiles directly above and below the centre
 * line, then hands the whole list to the simulation grid, which moves the strips. The flags are
 * read from the slot grid, so it must already hold the current spin, and setWinlines must have
 * been called because the pointer starts null.
 */
#include "slotengine/spin/Nudger.h"

#include "slotengine/spin/RandomNumberGenerator.h"
#include "slotengine/spin/SlotGrid.h"

#include <algorithm>

namespace zx {

using Direction = ClassicNudgExtraFlag::Direction;

Nudger::Nudger(const SlotGrid& slotGrid, SimulationGrid& simulationGrid)
    : m_slotGrid(slotGrid), m_simulationGrid(simulationGrid) {}

void Nudger::reset() {
    m_directions.assign(m_slotGrid.getReelsCount(), ReelNudgeDirection::None);
}

void Nudger::applyNudging() {
    reset();
    for (int reel = 0; reel < m_slotGrid.getReelsCount(); ++reel)
        m_directions[reel] = getNudgingDirectionForReel(reel);
    m_simulationGrid.nudge(m_directions);
}

bool Nudger::isAnyReelNudged() const {
    return std::ranges::any_of(m_directions, [](auto direction) { return direction != ReelNudgeDirection::None; });
}

ReelNudgeDirection Nudger::getNudgingDirectionForReel(int reel) const {
    if (m_winlines->empty())
        return ReelNudgeDirection::None;

    const int centre = m_winlines->front()[reel];
    const auto below = getEffect({reel, centre + 1}, Direction::Up);
    const auto above = getEffect({reel, centre - 1}, Direction::Down);
    if (below == NudgingTileEffectOnReel::None && above == NudgingTileEffectOnReel::None)
        return ReelNudgeDirection::None;

    // Effects compare in enumerator order, so Explicit below beats Undirected above and the reel
    // goes up. A tie is settled by a coin, which is the one case that draws a random number.
    const bool up = below == above ? RandomNumberGenerator::getRandomInteger(0, 1) == 1 : below > above;
    return up ? ReelNudgeDirection::Up : ReelNudgeDirection::Down;
}

Nudger::NudgingTileEffectOnReel Nudger::getEffect(TilePosition position, Direction towardsCentre) const {
    // A centre line on the first or last row has a neighbour outside the grid, which counts as no
    // effect.
    const auto* flag =
        m_slotGrid.contains(position) ? m_slotGrid.getSlotTile(position)->flags.classicNudge.get() : nullptr;
    if (flag && flag->direction == towardsCentre)
        return NudgingTileEffectOnReel::Explicit;
    if (flag && flag->direction == Direction::Both)
        return NudgingTileEffectOnReel::Undirected;
    return NudgingTileEffectOnReel::None;
}

} // namespace zx
