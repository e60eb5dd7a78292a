#pragma once

#include "slotengine/level/ExtraFlags.h"

#include <memory>
#include <string>
#include <vector>

namespace zx {

class IWinRule;

// One symbol as it exists in one game mode. Grids and results point at these, so a tile is known by its address.
struct SlotTile {
    int id = 0;
    int index = 0; // its place in the mode's tile list
    std::string name;
    std::string winGroup;

    std::shared_ptr<const IWinRule> winRule;
    std::shared_ptr<const IWinRule> groupWinRule; // one object for all tiles of the group
    std::vector<float> weights;                   // per reel
    ExtraflagsContainer flags;

    int highestReward = 0;
    std::vector<bool> isHighestPaying; // per reel
    bool isEmpty = false;              // the gap between symbols on reels with empty space
    bool hasAnyExtraFlag = false;
    bool isMysteryReplacer = false;
};

} // namespace zx
