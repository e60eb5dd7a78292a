/*
 * Decides whether a trigger fires and which reel raises the tension. The rules by count get a
 * match from an algorithm and then share the choice of row and of tension reel, both of which rely
 * on the order that the base constructor gives the rows. The precise rule looks at a single cell.
 */
#include "slotengine/rules/TriggerRules.h"

#include <algorithm>

namespace zx {

TriggerRuleByCount::TriggerRuleByCount(std::vector<TriggerPayTableRowByCount> rows) : m_rows(std::move(rows)) {
    // The row lookup takes the first row that fits: with 5, 4, 3 a match of 4 fires the 4, but
    // with 3 in front it would fire the 3. Rows of equal count keep their given order, so the
    // earlier one wins.
    std::ranges::stable_sort(m_rows, std::ranges::greater{}, &TriggerPayTableRowByCount::count);
}

GameModeProperties TriggerRuleByCount::getGameModeProperties() const {
    GameModeProperties properties;
    for (const auto& row : m_rows)
        properties.insert(properties.end(), row.properties.begin(), row.properties.end());
    return properties;
}

// The result points into m_rows, so it must not outlive the rule.
TriggerData TriggerRuleByCount::judge(const SlotTile& tile, const TilePositions& match, int winline) const {
    const auto* row = findRowForCount(m_rows, static_cast<int>(match.size()));
    return row ? TriggerData{true, row, &tile, winline, match} : TriggerData{};
}

int TriggerRuleByCount::findTensionReel(const TilePositions& match) const {
    // The last row has the lowest count. If that is 3, two tiles are needed and the second one's
    // reel is returned. A lowest count of 1 would give 0 and index -1, hence the minimum of 1.
    const int needed = std::max(m_rows.back().count - 1, 1);
    return std::ssize(match) >= needed ? match[needed - 1].reel : kNoTension;
}

TriggerRuleByCountPerWinline::TriggerRuleByCountPerWinline(std::vector<TriggerPayTableRowByCount> rows,
                                                           std::unique_ptr<IWinlineAlgorithm> algorithm)
    : TriggerRuleByCount(std::move(rows)), m_algorithm(std::move(algorithm)) {}

TriggerData TriggerRuleByCountPerWinline::getTriggerData(const SlotTile& tile, const SlotGrid& grid,
                                                         const Winlines& winlines) const {
    // If even the lowest count is out of reach, no row can fire on any line.
    if (!m_algorithm->couldMatch(tile, grid, m_rows.back().count, false))
        return {};

    for (int line = 0; line < std::ssize(winlines); ++line) {
        TriggerData data = judge(tile, m_algorithm->getMatchedTilePositions(tile, grid, winlines[line], false), line);
        if (data.triggered)
            return data;
    }
    return {};
}

int TriggerRuleByCountPerWinline::getTensionPosition(const SlotTile& tile, const SlotGrid& grid,
                                                     const Winlines& winlines) const {
    // There is no couldMatch test for the lowest count here, since it could reject the very
    // matches that are one tile short.
    for (const Winline& line : winlines) {
        const int reel = findTensionReel(m_algorithm->getMatchedTilePositions(tile, grid, line, false));
        if (reel != kNoTension)
            return reel;
    }
    return kNoTension;
}

TriggerData TriggerRuleByCountPerGrid::getTriggerData(const SlotTile& tile, const SlotGrid& grid,
                                                      const Winlines&) const {
    return judge(tile, m_algorithm.getMatchedTilePositions(tile, grid, false), kNoWinline);
}

int TriggerRuleByCountPerGrid::getTensionPosition(const SlotTile& tile, const SlotGrid& grid, const Winlines&) const {
    return findTensionReel(m_algorithm.getMatchedTilePositions(tile, grid, false));
}

TriggerData TriggerRulePrecise::getTriggerData(const SlotTile& tile, const SlotGrid& grid, const Winlines&) const {
    const TriggerPayTableRowPrecise& row = m_rows.front();
    if (!m_algorithm.isMatchFound(tile, grid, row.reel, row.row))
        return {};
    return {true, &row, &tile, kNoWinline, {{row.reel, row.row}}};
}

} // namespace zx
