#pragma once

#include "slotengine/spin/TilePosition.h"

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zx {

// Never wins or triggers; earns experience.
struct RubyExtraFlag {};

// Offers the player a reward for tapping it.
struct TapTileExtraFlag {};

// In a win, grows over its reel as one tall picture.
struct ExpandingExtraFlag {};

// In a win, copies itself over its reel cell by cell.
struct ExpandingSingleExtraFlag {};

// After a win, stays on the grid for some spins and may move between them.
struct StickyExtraFlag {
    int duration = std::numeric_limits<int>::max();

    bool hasDirection = false;
    bool isDirectionRandom = false;
    int reelStep = 0;
    int rowStep = 0;

    // Copies that are on the grid from the moment the mode begins.
    bool hasStart = false;
    int randomStartCount = 0;
    TilePositions startPositions;
};

// May land with a value that multiplies the lines through it.
struct MultiplierExtraFlag {
    std::map<int, int> percentByValue;
    bool involvedInWin = true; // counts only where it is part of the match
};

// Read from definitions; has no effect on a spin.
struct ReSpinExtraFlag {
    int max = 0;
    int min = 0;
    bool random = false;
};

// Lands as one picture several rows tall.
struct StackedExtraFlag {
    std::vector<int> heights;
};

// Lands as a run of ordinary cells.
struct StackedSingleExtraFlag {
    std::vector<int> heights;
};

// Read from definitions; has no effect on a spin.
struct ReelLocationExtraFlag {
    std::vector<int> reels;
};

// Pulls its reel one row so that it lands on the centre line.
struct ClassicNudgExtraFlag {
    enum class Direction : std::int8_t { Both, Up, Down };

    Direction direction = Direction::Both;
};

struct AffectedMeter {
    std::string meterName;
    int effectAmount = 0;
};

// Moves meters whenever it lands.
struct AffectedMetersExtraFlag {
    std::vector<AffectedMeter> meters;
};

// The flags of one tile in one game mode; a null pointer is an absent flag.
struct ExtraflagsContainer {
    std::shared_ptr<const RubyExtraFlag> ruby;
    std::shared_ptr<const TapTileExtraFlag> tapTile;
    std::shared_ptr<const ExpandingExtraFlag> expanding;
    std::shared_ptr<const ExpandingSingleExtraFlag> expandingSingle;
    std::shared_ptr<const StickyExtraFlag> sticky;
    std::shared_ptr<const MultiplierExtraFlag> multiplier;
    std::shared_ptr<const ReSpinExtraFlag> reSpin;
    std::shared_ptr<const StackedExtraFlag> stacked;
    std::shared_ptr<const StackedSingleExtraFlag> stackedSingle;
    std::shared_ptr<const ReelLocationExtraFlag> reelLocation;
    std::shared_ptr<const ClassicNudgExtraFlag> classicNudge;
    std::shared_ptr<const AffectedMetersExtraFlag> affectedMeters;
    bool wild = false;
    bool notSubstituteWild = false; // wilds neither stand in for it nor expand over it
    bool mystery = false;

    // The heights that the tile may land with, or null when it does not stack.
    const std::vector<int>* getStackHeights() const {
        return stacked ? &stacked->heights : stackedSingle ? &stackedSingle->heights : nullptr;
    }
};

} // namespace zx
