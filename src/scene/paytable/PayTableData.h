#pragma once

#include "engine/base/Value.h"
#include "slotengine/spin/TilePosition.h"

#include <optional>

namespace zx {

// What a level's pay table says, worked out from the default mode of its definition and from its pay-table texts.
struct PayTableData {
    // How many of a symbol it takes ("3x"), and what that gives.
    struct Line {
        std::string count;
        std::string value;

        bool operator==(const Line&) const = default;
    };

    struct Symbol {
        std::string name;
        int itemKey = 0;
        bool isTapTile = false;
        // Heads the lines.
        std::string title;
        std::vector<Line> lines;
        std::string description;
    };

    // Nothing, with a logged error, when either of the level's two files is missing or broken.
    static std::optional<PayTableData> load(const std::string& levelPath, float rewardMultiplier);
    static PayTableData parse(const engine::Value& definition, const engine::Value& texts, float rewardMultiplier);

    // Triggers first, then the special symbols, then the rest by what they pay.
    std::vector<Symbol> symbols;

    RowCounts rowCounts;
    Winlines winlines;
    std::string rules;
    // A row of -1 is a reel on which the example has nothing.
    Winlines winningExamples;
    Winlines losingExamples;

    std::vector<std::string> howToPlay;
};

} // namespace zx
