#pragma once

#include "slotengine/rules/Algorithms.h"
#include "slotengine/rules/PayTableRows.h"
#include "slotengine/spin/SpinResults.h"

#include <memory>
#include <vector>

namespace zx {

inline constexpr int kNoTension = -1;

// One way to rig a spin: `count` copies of a tile, on cells that the algorithm chooses.
struct RigData {
    int tileId = -1;
    int count = 0;
    const IRiggingAlgorithm* algorithm = nullptr;
};

// Decides whether a trigger's tile has landed so that it fires. A rule has at least one row.
class ITriggerRule {
public:
    virtual ~ITriggerRule() = default;

    virtual TriggerData getTriggerData(const SlotTile& tile, const SlotGrid& grid, const Winlines& winlines) const = 0;

    // The reel that brought the rule to one tile short of firing, or kNoTension.
    virtual int getTensionPosition(const SlotTile& tile, const SlotGrid& grid, const Winlines& winlines) const = 0;

    // The properties of every row that can fire.
    virtual GameModeProperties getGameModeProperties() const = 0;

    // How to force the rule; a count of 0 when that cannot be done.
    virtual RigData getTriggerRigData(int tileId) const = 0;
};

// Fires the row with the highest count that the match reaches.
class TriggerRuleByCount : public ITriggerRule {
public:
    GameModeProperties getGameModeProperties() const final;

protected:
    explicit TriggerRuleByCount(std::vector<TriggerPayTableRowByCount> rows);

    TriggerData judge(const SlotTile& tile, const TilePositions& match, int winline) const;
    int findTensionReel(const TilePositions& match) const;

    std::vector<TriggerPayTableRowByCount> m_rows; // highest count first
};

// Fires on the first win line that qualifies.
class TriggerRuleByCountPerWinline final : public TriggerRuleByCount {
public:
    TriggerRuleByCountPerWinline(std::vector<TriggerPayTableRowByCount> rows,
                                 std::unique_ptr<IWinlineAlgorithm> algorithm);

    TriggerData getTriggerData(const SlotTile& tile, const SlotGrid& grid, const Winlines& winlines) const override;
    int getTensionPosition(const SlotTile& tile, const SlotGrid& grid, const Winlines& winlines) const override;
    RigData getTriggerRigData(int tileId) const override { return {tileId, m_rows.front().count, m_algorithm.get()}; }

private:
    std::unique_ptr<IWinlineAlgorithm> m_algorithm;
};

// Fires on tiles anywhere on the grid.
class TriggerRuleByCountPerGrid final : public TriggerRuleByCount {
public:
    explicit TriggerRuleByCountPerGrid(std::vector<TriggerPayTableRowByCount> rows)
        : TriggerRuleByCount(std::move(rows)) {}

    TriggerData getTriggerData(const SlotTile& tile, const SlotGrid& grid, const Winlines& winlines) const override;
    int getTensionPosition(const SlotTile& tile, const SlotGrid& grid, const Winlines& winlines) const override;
    RigData getTriggerRigData(int tileId) const override { return {tileId, m_rows.back().count, &m_algorithm}; }

private:
    mutable ScatterAlgorithm m_algorithm;
};

// Fires when the tile stands on the cell of the first row; later rows are not looked at.
class TriggerRulePrecise final : public ITriggerRule {
public:
    explicit TriggerRulePrecise(std::vector<TriggerPayTableRowPrecise> rows) : m_rows(std::move(rows)) {}

    TriggerData getTriggerData(const SlotTile& tile, const SlotGrid& grid, const Winlines& winlines) const override;
    int getTensionPosition(const SlotTile&, const SlotGrid&, const Winlines&) const override { return kNoTension; }
    GameModeProperties getGameModeProperties() const override { return m_rows.front().properties; }
    RigData getTriggerRigData(int) const override { return {}; }

private:
    std::vector<TriggerPayTableRowPrecise> m_rows;
    PreciseAlgorithm m_algorithm;
};

} // namespace zx
