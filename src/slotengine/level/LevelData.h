#pragma once

#include "slotengine/level/GameMode.h"
#include "slotengine/level/SlotTile.h"
#include "slotengine/level/Trigger.h"
#include "slotengine/rules/PayTableRows.h"
#include "slotengine/spin/TilePosition.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace zx {

// Everything that a level defines for one of its game modes.
struct GameModeData {
    // Shared with "Default" unless the mode has its own.
    std::shared_ptr<const RowCounts> rowCounts;
    std::shared_ptr<const Winlines> winlines;

    GameModeProperties defaultProperties;
    std::vector<SlotTile> tiles;
    std::vector<Trigger> triggers;
    bool hasClassicNudgeTiles = false;
};

// One slot machine, as read from its definition (docs/level-format.md).
struct LevelData {
    std::string minEngineVersion;
    float rewardMultiplier = 1.0f; // for high-RTP players
    std::vector<std::string> gameModeNames;
    std::map<std::string, GameModeData> gameModes;
    std::set<std::string> bonusGameNames;
    std::map<std::string, std::vector<PayTableRowByCount>> winGroupPayouts;
};

} // namespace zx
