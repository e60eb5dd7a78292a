/*
 * Scores a grid into the list of wins that the getters hand out. Each tile's rules propose
 * candidates, a filter keeps one win per line, and winning tiles that expand are written into the
 * grid, which is then scored a second time. The win lines are held by pointer, so they must be set
 * before detection and stay alive. Both multiplier calls change rewards in place: they belong
 * after detection, and repeating one scales the rewards again.
 */
#include "slotengine/rules/WinDetector.h"

#include "slotengine/rules/WinRules.h"
#include "slotengine/spin/SlotGrid.h"

#include <algorithm>

namespace zx {
namespace {

// A stable sort, highest first, for the handful of wins that a spin has; std::stable_sort would allocate.
void sortDescending(std::vector<WinData>& wins, int WinData::*key) {
    for (auto next = wins.begin(); next != wins.end(); ++next) {
        // upper_bound() lands behind equal keys, so ties keep their order: rewards 5, 9, 5 become
        // 9, 5, 5 with the first 5 still ahead.
        const auto place = std::ranges::upper_bound(wins.begin(), next, (*next).*key, std::ranges::greater{}, key);
        std::rotate(place, next, next + 1);
    }
}

// On one line a plain tile's win beats a wild's own, whatever they pay; otherwise the larger reward stays.
bool beats(const WinData& challenger, const WinData& holder) {
    // Both tiles are set here: addWin() leaves the tile null only for group wins without a line,
    // and filterWinData() never compares those.
    if (challenger.tile->flags.wild != holder.tile->flags.wild)
        return holder.tile->flags.wild;
    return challenger.reward > holder.reward;
}

} // namespace

void WinDetector::detectWins(SlotGrid& grid) {
    m_expandedTiles.clear();
    checkForWin(grid);
    if (expandGridIfNecessary(grid))
        checkForWin(grid);
}

void WinDetector::checkForWin(const SlotGrid& grid) {
    m_candidates.clear();
    for (const SlotTile* tile : m_tileExtractor.extractUniqueTiles(grid)) {
        for (const IWinRule* rule : {tile->winRule.get(), tile->groupWinRule.get()}) {
            if (rule)
                std::ranges::move(rule->getWin(*tile, grid, *m_winlines), std::back_inserter(m_candidates));
        }
    }
    filterWinData(m_candidates);
}

void WinDetector::filterWinData(std::vector<WinData>& candidates) {
    // Brings the wins of one line together, so comparing with the last one kept is enough. The
    // candidate found first survives a tie in beats().
    sortDescending(candidates, &WinData::winline);
    m_wins.clear();
    for (WinData& candidate : candidates) {
        if (candidate.winline == kNoWinline || m_wins.empty() || m_wins.back().winline != candidate.winline)
            m_wins.push_back(std::move(candidate));
        else if (beats(candidate, m_wins.back()))
            m_wins.back() = std::move(candidate);
    }
}

bool WinDetector::expandGridIfNecessary(SlotGrid& grid) {
    // A reel expands at most once, so the best-paid win gets the first claim on it.
    sortDescending(m_wins, &WinData::reward);
    for (const WinData& win : m_wins) {
        for (const TilePosition position : win.positions)
            expandTileIfNecessary(grid, win.tile, position);
    }
    return !m_expandedTiles.empty();
}

void WinDetector::expandTileIfNecessary(SlotGrid& grid, const SlotTile* winningTile, TilePosition position) {
    const SlotTile* shown = grid.getSlotTile(position);
    const ExtraflagsContainer& flags = shown->flags;
    // The winning tile is null for a group win across the grid, which leaves only wilds to expand
    // there.
    if (!(flags.expanding || flags.expandingSingle) || !(shown == winningTile || flags.wild))
        return;

    const int reel = position.reel;
    if (std::ranges::any_of(m_expandedTiles, [&](const ExpandedTile& other) { return other.position.reel == reel; }))
        return;

    const int rowCount = grid.getRowsCountForReel(reel);
    std::vector<int> replacedRows;
    for (int row = 0; row < rowCount; ++row) {
        if (row != position.row && !grid.getSlotTile({reel, row})->flags.notSubstituteWild) {
            grid.setSlotTile(shown, {reel, row});
            replacedRows.push_back(row);
        }
    }
    if (replacedRows.empty())
        return;

    // On a reel of four rows, three replaced rows fill it; a tile that refuses substitution leaves
    // two, and the reel counts as not filled.
    const bool fillsReel = flags.expanding && std::ssize(replacedRows) == rowCount - 1;
    m_expandedTiles.push_back({shown, position, !fillsReel, std::move(replacedRows)});
}

void WinDetector::applyRewardMultiplier(float factor) {
    for (WinData& win : m_wins)
        win.reward = scaleReward(win.reward, factor);
}

void WinDetector::applyWinMultipliers(const std::vector<MultiplierTile>& multiplierTiles, const SlotGrid& grid) {
    for (WinData& win : m_wins) {
        if (win.winline == kNoWinline)
            continue;
        win.multiplier = getMultiplierValueForWinLine(multiplierTiles, grid, win);
        win.reward = saturatingMultiply(win.reward, win.multiplier);
    }
}

int WinDetector::getMultiplierValueForWinLine(const std::vector<MultiplierTile>& multiplierTiles, const SlotGrid& grid,
                                              const WinData& win) const {
    const Winline& line = (*m_winlines)[win.winline];
    int product = 1;
    for (const auto& [tile, position, multiplier] : multiplierTiles) {
        // A multiplier tile counts only while the grid still shows it at its place; an expansion
        // may have covered it.
        if (line[position.reel] != position.row || grid.getSlotTile(position) != tile)
            continue;
        if (!tile->flags.multiplier->involvedInWin || std::ranges::count(win.positions, position) > 0)
            product = saturatingMultiply(product, multiplier);
    }
    return product;
}

Winlines WinDetector::getLineBasedWins() const {
    Winlines lines;
    for (const WinData& win : m_wins) {
        if (win.winline != kNoWinline)
            lines.push_back((*m_winlines)[win.winline]);
    }
    return lines;
}

bool WinDetector::isLineBasedWinFoundOnPosition(TilePosition position) const {
    // Tests the whole line, not just the matched cells: three tiles matched on a line of five
    // reels also report its last two cells.
    return std::ranges::any_of(getLineBasedWins(), [&](const Winline& line) {
        return position.reel < std::ssize(line) && line[position.reel] == position.row;
    });
}

} // namespace zx
