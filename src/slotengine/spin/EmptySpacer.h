#pragma once

#include "slotengine/spin/TilePosition.h"

namespace zx {

// Decides, on reels whose symbols alternate with gaps, whether a strip begins with a gap.
class EmptySpacer {
public:
    void configure(const Winlines& winlines, bool enabled);
    bool isEnabled() const { return m_enabled; }

    // A rigged spin needs symbols, not gaps, on the centre line.
    void setRigged(bool rigged) { m_rigged = rigged; }

    // The row of the centre line (the first win line) on that reel.
    int getNonEmptyRowIndexForReel(int reel) const { return m_winlines->front()[reel]; }

    // Flips a coin on every call, rigged or not.
    bool isFirstSimulationTileOfReelEmpty(int reel) const;

private:
    const Winlines* m_winlines = nullptr;
    bool m_enabled = false;
    bool m_rigged = false;
};

} // namespace zx
