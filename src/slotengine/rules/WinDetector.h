#pragma once

#include "slotengine/rules/UniqueTileExtractor.h"
#include "slotengine/spin/SpinResults.h"

#include <vector>

namespace zx {

// Finds the wins on a grid: at most one on each win line, plus the grid-wide and precise ones.
class WinDetector {
public:
    void setWinlines(const Winlines& winlines) { m_winlines = &winlines; }

    // Expanding tiles that are part of a win grow over their reel in `grid`, which is then scored again.
    void detectWins(SlotGrid& grid);

    // Scales every reward up, rounding down.
    void applyRewardMultiplier(float factor);

    // Multiplies each line win by the multiplier tiles on its line.
    void applyWinMultipliers(const std::vector<MultiplierTile>& multiplierTiles, const SlotGrid& grid);

    const std::vector<WinData>& getWinDataArray() const { return m_wins; }
    const std::vector<ExpandedTile>& getExpandedTileContainer() const { return m_expandedTiles; }

    // The line of each win that has one, in win order.
    Winlines getLineBasedWins() const;
    bool isLineBasedWinFoundOnPosition(TilePosition position) const;

private:
    void checkForWin(const SlotGrid& grid);
    void filterWinData(std::vector<WinData>& candidates);
    bool expandGridIfNecessary(SlotGrid& grid);
    void expandTileIfNecessary(SlotGrid& grid, const SlotTile* winningTile, TilePosition position);
    int getMultiplierValueForWinLine(const std::vector<MultiplierTile>& multiplierTiles, const SlotGrid& grid,
                                     const WinData& win) const;

    const Winlines* m_winlines = nullptr;
    UniqueTileExtractor m_tileExtractor;
    std::vector<WinData> m_candidates;
    std::vector<WinData> m_wins;
    std::vector<ExpandedTile> m_expandedTiles;
};

} // namespace zx
