/*
 * Chooses by coin, or by the centre row's parity when rigged, how an alternating strip begins.
 */
#include "slotengine/spin/EmptySpacer.h"

#include "slotengine/spin/RandomNumberGenerator.h"

namespace zx {

void EmptySpacer::configure(const Winlines& winlines, bool enabled) {
    m_winlines = &winlines;
    m_enabled = enabled;
}

bool EmptySpacer::isFirstSimulationTileOfReelEmpty(int reel) const {
    // Drawn before the rigged test, so both paths consume the same random numbers.
    const bool coin = RandomNumberGenerator::getRandomInteger(0, 1) == 1;
    if (m_rigged && !m_winlines->empty())
        return getNonEmptyRowIndexForReel(reel) % 2 == 1;
    return coin;
}

} // namespace zx
