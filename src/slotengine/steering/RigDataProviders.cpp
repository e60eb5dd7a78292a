/*
 * Turns the triggers and tiles of the current mode into rigs for Rigger, which takes them from the
 * back of the list. The mode is read at each call, so a list fits only the mode it was made in.
 */
#include "slotengine/steering/RigDataProviders.h"

#include "slotengine/modes/GameModeManager.h"
#include "slotengine/rules/WinRules.h"
#include "slotengine/spin/RandomNumberGenerator.h"

#include <algorithm>

namespace zx {
namespace {

constexpr int kWinCandidates = 3;

} // namespace

std::vector<RigData> TriggerRigDataProvider::getRigDataContainer() const {
    std::vector<RigData> rigs;
    for (const Trigger& trigger : m_gameModeManager.getCurrentTriggers()) {
        const RigData rig = trigger.rule->getTriggerRigData(trigger.tileId);
        if (rig.count != 0)
            rigs.push_back(rig);
    }
    // Triggers that need equally many tiles keep the mode's order, so the later of them is tried
    // first.
    std::ranges::stable_sort(rigs, compareByMinTileCountToRig);
    return rigs;
}

std::vector<RigData> WinRigDataProvider::getRigDataContainer() const {
    const std::vector<const SlotTile*> tiles = getOrderedTilesForWinRigging();
    if (tiles.empty())
        return {};

    // Fewer usable tiles narrow the choice: with two, candidates is 2.
    const int candidates = std::min(kWinCandidates, static_cast<int>(tiles.size()));
    const SlotTile& tile = *tiles[NumberUtils::getRandomNumber<int>(0, candidates)];
    return {{tile.id, tile.winRule->getTileCountForRiggingWin(), &tile.winRule->getAlgorithm()}};
}

bool WinRigDataProvider::isUsableTileForWinRigging(const SlotTile& tile) {
    // The null check has to stand before the call on winRule. The comparison by reward relies on
    // this filter and makes no check of its own.
    return !tile.flags.getStackHeights() && !tile.flags.classicNudge && tile.winRule &&
           tile.winRule->getTileCountForRiggingWin() > 0;
}

bool WinRigDataProvider::slotTileCompareByHighestReward(const SlotTile* a, const SlotTile* b) {
    return a->winRule->getHighestRewardInPayTable() > b->winRule->getHighestRewardInPayTable();
}

std::vector<const SlotTile*> WinRigDataProvider::getTilesForWinRigging() const {
    std::vector<const SlotTile*> tiles;
    for (const SlotTile& tile : m_gameModeManager.getCurrentTiles()) {
        if (isUsableTileForWinRigging(tile))
            tiles.push_back(&tile);
    }
    return tiles;
}

std::vector<const SlotTile*> WinRigDataProvider::getOrderedTilesForWinRigging() const {
    std::vector<const SlotTile*> tiles = getTilesForWinRigging();
    std::ranges::stable_sort(tiles, slotTileCompareByHighestReward);
    return tiles;
}

} // namespace zx
