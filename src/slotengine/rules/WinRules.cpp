/*
 * Turns matched tiles into wins by way of a pay table. The two counting rules get their matches
 * from an algorithm, line by line or once for the grid, and share addWin(), which looks up the row
 * and fills in the win. The precise rule checks a single cell and builds its win itself. An empty
 * result means that nothing was won.
 */
#include "slotengine/rules/WinRules.h"

#include <algorithm>

namespace zx {

WinRuleByCount::WinRuleByCount(std::vector<PayTableRowByCount> rows, bool isWinGroup)
    : m_rows(std::move(rows)), m_isWinGroup(isWinGroup) {
    // Reads m_rows because `rows` has been moved from. Without any rows the smallest count stays
    // at the largest int, so no match can pay.
    for (const PayTableRowByCount& row : m_rows)
        m_smallestCount = std::min(m_smallestCount, row.count);
}

std::vector<int> WinRuleByCount::getPayTableWinCounts() const {
    std::vector<int> counts;
    for (const PayTableRowByCount& row : m_rows)
        counts.push_back(row.count);
    return counts;
}

void WinRuleByCount::addWin(std::vector<WinData>& wins, const SlotTile& tile, const TilePositions& match,
                            int winline) const {
    const int count = static_cast<int>(match.size());
    if (count < m_smallestCount)
        return;

    // The dereference depends on the return above: with rows for 5, 4 and 3 tiles, a match of 2
    // never gets here.
    const PayTableRowByCount& row = *findRowForCount(m_rows, count);
    WinData& win = wins.emplace_back();
    win.reward = row.reward;
    win.jackpot = row.jackpot;
    // A group win across the grid belongs to no single tile, so readers must expect null. On a
    // line the tile stays, as WinDetector compares its wild flag.
    win.tile = m_isWinGroup && winline == kNoWinline ? nullptr : &tile;
    if (m_isWinGroup)
        win.groupName = tile.winGroup;
    win.winline = winline;
    win.positions = match;
    win.count = count;
}

WinRuleByCountPerWinline::WinRuleByCountPerWinline(std::vector<PayTableRowByCount> rows,
                                                   std::unique_ptr<IWinlineAlgorithm> algorithm, bool isWinGroup)
    : WinRuleByCount(std::move(rows), isWinGroup), m_algorithm(std::move(algorithm)) {}

std::vector<WinData> WinRuleByCountPerWinline::getWin(const SlotTile& tile, const SlotGrid& grid,
                                                      const Winlines& winlines) const {
    std::vector<WinData> wins;
    // Spares the walk over all the lines when the tile cannot reach even the smallest paying
    // count.
    if (!m_algorithm->couldMatch(tile, grid, m_smallestCount, m_isWinGroup))
        return wins;

    for (int line = 0; line < std::ssize(winlines); ++line) {
        // Most lines match nothing; addWin() would turn them away too, but only after a call.
        const TilePositions& match = m_algorithm->getMatchedTilePositions(tile, grid, winlines[line], m_isWinGroup);
        if (std::ssize(match) >= m_smallestCount)
            addWin(wins, tile, match, line);
    }
    return wins;
}

WinRuleByCountPerGrid::WinRuleByCountPerGrid(std::vector<PayTableRowByCount> rows, bool isWinGroup)
    : WinRuleByCount(std::move(rows), isWinGroup) {}

std::vector<WinData> WinRuleByCountPerGrid::getWin(const SlotTile& tile, const SlotGrid& grid, const Winlines&) const {
    std::vector<WinData> wins;
    addWin(wins, tile, m_algorithm.getMatchedTilePositions(tile, grid, m_isWinGroup), kNoWinline);
    return wins;
}

std::vector<WinData> WinRulePrecise::getWin(const SlotTile& tile, const SlotGrid& grid, const Winlines&) const {
    std::vector<WinData> wins;
    // Needs at least one row; front() on an empty table is undefined.
    const PayTableRowPrecise& row = m_rows.front();
    if (m_algorithm.isMatchFound(tile, grid, row.reel, row.row)) {
        WinData& win = wins.emplace_back();
        win.reward = row.reward;
        win.jackpot = row.jackpot;
        win.tile = &tile;
        win.positions = {{row.reel, row.row}};
        win.count = 1;
    }
    return wins;
}

} // namespace zx
