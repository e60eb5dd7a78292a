#pragma once

#include "engine/actions/Action.h"
#include "slotengine/spin/TilePosition.h"

namespace zx {

class GridLayer;
class HudLayer;
class WinlineLayer;
struct LevelServices;

// Presents a winning spin: the amounts and the symbols at once, and then each win in turn, round and round.
class WinAnimationBuilder {
public:
    WinAnimationBuilder(LevelServices& level, HudLayer& hud, GridLayer& grid, WinlineLayer& winlines)
        : m_level(level), m_hud(hud), m_grid(grid), m_winlines(winlines) {}

    // Call once the spin has been computed.
    void onStartSpin();
    void runWinAnimations();
    // Shows one win a second, the first at once, then all of them together, for ever.
    engine::ActionRef createCycleThroughEachWinAnimation();

private:
    void defineMultiplierTilePositions();
    void runGridLayerWinAnimations();
    void runHudLayerWinAnimations();
    void showWin();
    void showWinAnimationForEachWinline();
    void showWinAnimationForAllWinlines();
    void showTotalWinMessage();

    LevelServices& m_level;
    HudLayer& m_hud;
    GridLayer& m_grid;
    WinlineLayer& m_winlines;

    int m_nextWin = 0;
    // The multiplier tiles that count in this spin.
    TilePositions m_multiplierPositions;
};

} // namespace zx
