#pragma once

#include "slotengine/rules/TriggerRules.h"

#include <vector>

namespace zx {

class GameModeManager;

// Lists the ways in which a spin of the current mode could be rigged; the last is tried first.
class IRigDataProvider {
public:
    virtual ~IRigDataProvider() = default;

    virtual std::vector<RigData> getRigDataContainer() const = 0;
};

// Offers every trigger that can be forced, the one that needs the most tiles last.
class TriggerRigDataProvider final : public IRigDataProvider {
public:
    explicit TriggerRigDataProvider(const GameModeManager& gameModeManager) : m_gameModeManager(gameModeManager) {}

    std::vector<RigData> getRigDataContainer() const override;

private:
    static bool compareByMinTileCountToRig(const RigData& a, const RigData& b) { return a.count < b.count; }

    const GameModeManager& m_gameModeManager;
};

// Offers the top win of one of the three best-paying tiles.
class WinRigDataProvider final : public IRigDataProvider {
public:
    explicit WinRigDataProvider(const GameModeManager& gameModeManager) : m_gameModeManager(gameModeManager) {}

    std::vector<RigData> getRigDataContainer() const override;

private:
    static bool isUsableTileForWinRigging(const SlotTile& tile);
    static bool slotTileCompareByHighestReward(const SlotTile* a, const SlotTile* b);
    std::vector<const SlotTile*> getTilesForWinRigging() const;
    std::vector<const SlotTile*> getOrderedTilesForWinRigging() const;

    const GameModeManager& m_gameModeManager;
};

} // namespace zx
