#pragma once

#include "slotengine/rules/Algorithms.h"
#include "slotengine/rules/PayTableRows.h"
#include "slotengine/spin/SpinResults.h"

#include <limits>
#include <memory>
#include <vector>

namespace zx {

// A pay table and the algorithm that matches it. A tile's own table is never empty.
class IWinRule {
public:
    virtual ~IWinRule() = default;

    virtual std::vector<WinData> getWin(const SlotTile& tile, const SlotGrid& grid, const Winlines& winlines) const = 0;
    virtual std::vector<int> getPayTableWinCounts() const = 0;
    virtual const IRiggingAlgorithm& getAlgorithm() const = 0;

    // The top row, for rigging a win; 0 for the rules that are never rigged.
    virtual int getHighestRewardInPayTable() const { return 0; }
    virtual int getTileCountForRiggingWin() const { return 0; }
};

// Pays by the number of matched tiles: the first row that fits, in stored order.
class WinRuleByCount : public IWinRule {
public:
    std::vector<int> getPayTableWinCounts() const final;

protected:
    WinRuleByCount(std::vector<PayTableRowByCount> rows, bool isWinGroup);

    // Appends the win that the match earns, if any.
    void addWin(std::vector<WinData>& wins, const SlotTile& tile, const TilePositions& match, int winline) const;

    std::vector<PayTableRowByCount> m_rows;
    int m_smallestCount = std::numeric_limits<int>::max();
    bool m_isWinGroup;
};

// May pay on every win line.
class WinRuleByCountPerWinline final : public WinRuleByCount {
public:
    WinRuleByCountPerWinline(std::vector<PayTableRowByCount> rows, std::unique_ptr<IWinlineAlgorithm> algorithm,
                             bool isWinGroup);

    std::vector<WinData> getWin(const SlotTile& tile, const SlotGrid& grid, const Winlines& winlines) const override;
    const IRiggingAlgorithm& getAlgorithm() const override { return *m_algorithm; }
    int getHighestRewardInPayTable() const override { return m_rows.front().reward; }
    int getTileCountForRiggingWin() const override { return m_rows.front().count; }

private:
    std::unique_ptr<IWinlineAlgorithm> m_algorithm;
};

// Pays once for the tiles anywhere on the grid.
class WinRuleByCountPerGrid final : public WinRuleByCount {
public:
    WinRuleByCountPerGrid(std::vector<PayTableRowByCount> rows, bool isWinGroup);

    std::vector<WinData> getWin(const SlotTile& tile, const SlotGrid& grid, const Winlines& winlines) const override;
    const IRiggingAlgorithm& getAlgorithm() const override { return m_algorithm; }

private:
    mutable ScatterAlgorithm m_algorithm;
};

// Pays when the tile stands on the cell of the first row; later rows are not looked at.
class WinRulePrecise final : public IWinRule {
public:
    explicit WinRulePrecise(std::vector<PayTableRowPrecise> rows) : m_rows(std::move(rows)) {}

    std::vector<WinData> getWin(const SlotTile& tile, const SlotGrid& grid, const Winlines& winlines) const override;
    std::vector<int> getPayTableWinCounts() const override { return {}; }
    const IRiggingAlgorithm& getAlgorithm() const override { return m_algorithm; }

private:
    std::vector<PayTableRowPrecise> m_rows;
    PreciseAlgorithm m_algorithm;
};

} // namespace zx
