#pragma once

#include "engine/base/Value.h"
#include "slotengine/spin/TilePosition.h"

#include <optional>

namespace zx {

// What a level's pay table says, worked out from the default mode of its definition and from its pay-table texts.
struct PayTableData {
    // The pay table's texts, in the level's folder.
    static constexpr const char* kTextsName = "PayTable.json";
    // The game's layouts of which its pages make a card for each symbol and a cell for each bullet.
    static constexpr const char* kSymbolCardLayout = "PayTableTileInfo.csb";
    static constexpr const char* kBulletCellLayout = "PayTableHowToPlayCell.csb";
    // The reels of an example, each as tall as the first reel of the machine.
    static constexpr int kExampleColumns = 5;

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

    // Nothing, with a logged error, when either of the level's two files is missing or broken, or when the table holds
    // more than a pay table may (engine/files/ReadBounds.h).
    static std::optional<PayTableData> load(const std::string& levelPath, float rewardMultiplier);
    static PayTableData parse(const engine::Value& definition, const engine::Value& texts, float rewardMultiplier);

    // What the table holds past the bounds of a pay table; nothing when it is within them.
    std::optional<std::string> boundsFault() const;
    // The nodes that its three pages make, when a symbol's card makes `cardNodes` and a bullet's cell `bulletNodes`.
    std::size_t pageNodes(std::size_t cardNodes, std::size_t bulletNodes) const;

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
