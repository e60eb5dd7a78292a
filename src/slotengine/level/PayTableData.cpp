/*
 * Builds the texts and figures of a level's pay table from two JSON files and measures how much
 * the table holds. `load` reads both files, has `parse` turn them into data, and returns the
 * result if `boundsFault` finds nothing too large. `parse` ranks the tiles, leaves out those that
 * cannot land or that the definition itself describes, and gives the others either free-spin lines
 * or pay lines. `pageNodes` is separate from loading and counts the nodes that the finished table
 * would need.
 */
#include "slotengine/level/PayTableData.h"

#include "core/common/TextUtils.h"
#include "engine/base/Log.h"
#include "engine/files/JsonValue.h"
#include "engine/files/ReadBounds.h"
#include "slotengine/spin/SpinResults.h"

#include <numeric>

namespace zx {

using engine::Value;
using engine::ValueList;
using TextUtils::formatWithCommas;

namespace {

// Null when no entry has that text under that key; of several, the last.
const Value* findEntry(const Value& list, std::string_view key, const Value& wanted) {
    const Value* found = nullptr;
    for (const Value& entry : list.asList())
        if (entry[key] == wanted)
            found = &entry;
    return found;
}

std::vector<int> toNumbers(const Value& list) {
    std::vector<int> numbers;
    for (const Value& number : list.asList())
        numbers.push_back(number.asInt());
    return numbers;
}

Winlines toLines(const Value& list) {
    Winlines lines;
    for (const Value& line : list.asList())
        lines.push_back(toNumbers(line));
    return lines;
}

bool hasExtraFlag(const Value& tile, std::string_view flag) {
    return tile["ExtraFlags"]["Default"][flag].asBool();
}

// Weights may be a list or a single number, and one weight other than zero is enough: [0, 0, 5]
// can land, while [0, 0, 0] and 0 cannot.
bool canLand(const Value& tile) {
    const Value& weights = tile["Probability"]["Default"];
    return weights.isList() ? std::ranges::any_of(toNumbers(weights), std::identity()) : weights.asInt() != 0;
}

ValueList sortTilesData(const Value& definition) {
    // Tiles sort by this pair, smaller first: 0 for triggers, 1 for other tiles with extra flags,
    // 2 for plain ones, 3 for tap tiles and 4 for Ruby. The trigger test comes first, so a trigger
    // that is also flagged Ruby still ranks 0.
    const auto rank = [&](const Value& tile) {
        if (findEntry(definition["Triggers"], "Tile", tile["Name"]))
            return std::pair(0, 0);
        if (hasExtraFlag(tile, "Ruby") || hasExtraFlag(tile, "TapTile"))
            return std::pair(hasExtraFlag(tile, "Ruby") ? 4 : 3, 0);
        const ValueList& rows = tile["PayTable"].asList();
        // The last pay row stands for the tile's worth, negated so that the larger reward comes
        // first: 500 and 100 become -500 and -100. A tile without rows gets 1 and so follows the
        // paying ones.
        return std::pair(tile.contains("ExtraFlags") ? 1 : 2, rows.empty() ? 1 : -rows.back()["Reward"].asInt());
    };
    ValueList tiles = definition["Tiles"].asList();
    // Stable, so tiles of equal rank keep the order of the definition.
    std::ranges::stable_sort(tiles, {}, rank);
    return tiles;
}

// Every number of free spins that a row of a trigger can give.
std::vector<int> freeSpinCounts(const Value& definition, const Value& trigger, const Value& row) {
    // Reward options that set the free spins take precedence: neither the row nor the target mode
    // is then looked at.
    if (trigger["RewardOptions"]["Param"].asString() == "FreeSpinCount")
        return toNumbers(trigger["RewardOptions"]["Values"]);
    std::vector<int> counts;
    const ValueList& options = trigger["GameModeOptions"].asList();
    // Without a choice of modes, the trigger's single target is treated as a list of one.
    for (const Value& modeName : options.empty() ? ValueList{trigger["ChangeGameModeTo"]} : options) {
        const Value* mode = findEntry(definition["GameModes"], "Name", modeName);
        const Value& own = row["ActionProperties"]["FreeSpinCount"];
        // The row's own count overrides the mode's default. With no count in the row and two modes
        // that default to 10 and 15, the result is 10 and 15. A count in the row is repeated for
        // each mode, which does not change the range shown.
        const Value& count = own.isEmpty() && mode ? (*mode)["Properties"]["FreeSpinCount"] : own;
        for (const int number : count.isList() ? toNumbers(count) : std::vector{count.asInt()})
            counts.push_back(number);
    }
    return counts;
}

// A row that names a cell, rather than a count, takes one symbol.
std::string countText(const Value& row) {
    return formatWithCommas(row.contains("Count") ? row["Count"].asInt() : 1) + "x";
}

void addFreeSpinLines(PayTableData::Symbol& symbol, const Value& definition, const Value& trigger) {
    symbol.title = "Free Spins";
    for (const Value& row : trigger["Rule"].asList()) {
        const std::vector<int> counts = freeSpinCounts(definition, trigger, row);
        // A row that gives no free spins gets no line. The test for empty has to come first,
        // because `max` needs at least one element.
        if (counts.empty() || std::ranges::max(counts) == 0)
            continue;
        // Counts of 10, 15 and 20 are shown as "10-20"; when all are 10, the text is just "10".
        const auto [least, most] = std::ranges::minmax(counts);
        symbol.lines.push_back(
            {countText(row), formatWithCommas(least) + (least == most ? "" : "-" + formatWithCommas(most))});
    }
}

// What a bet of 100 is paid, scaled and rounded as the spin scales and rounds it.
std::string payoutText(const Value& row, float rewardMultiplier) {
    constexpr std::int64_t kShownBet = 100;
    return formatWithCommas(rewardToCredits(scaleReward(row["Reward"].asInt(), rewardMultiplier), kShownBet));
}

// As the level reads them: the first group of that name, under either spelling of the key.
ValueList winGroupRows(const Value& definition, const Value& groupName) {
    for (const Value& group : definition["WinGroupPayouts"].asList())
        if (group["Name"] == groupName)
            return group[group.contains("PayTable") ? "PayTable" : "Paytable"].asList();
    // With no such group the list is empty, and the tile shows just its own rows.
    return {};
}

// The tile's own rows come first, then those of its win group, whose counts read "Any 3" rather
// than "3x" because any mix of the group's tiles makes them up.
void addPayLines(PayTableData::Symbol& symbol, const Value& definition, const Value& tile, float rewardMultiplier) {
    symbol.title = "Pays";
    for (const Value& row : tile["PayTable"].asList())
        symbol.lines.push_back({countText(row), payoutText(row, rewardMultiplier)});
    for (const Value& row : winGroupRows(definition, tile["WinGroup"]))
        symbol.lines.push_back({"Any " + row["Count"].asString(), payoutText(row, rewardMultiplier)});
}

} // namespace

// The file names are appended as they are, so `levelPath` must end with its separator.
std::optional<PayTableData> PayTableData::load(const std::string& levelPath, float rewardMultiplier) {
    const auto definition = engine::readJsonValue(levelPath + "LevelConfig.json");
    // The texts are read only if the definition was, so testing `texts` alone covers both before
    // they are dereferenced.
    const auto texts = definition ? engine::readJsonValue(levelPath + kTextsName) : std::nullopt;
    if (!texts)
        return std::nullopt;
    PayTableData data = parse(*definition, *texts, rewardMultiplier);
    if (const std::optional<std::string> fault = data.boundsFault()) {
        engine::log::error("{}{}: {}", levelPath, kTextsName, *fault);
        return std::nullopt;
    }
    return data;
}

// Reports the first bound that is passed, in the order lines, examples, bullets, text; a table
// exactly at a bound is accepted. Winning and losing examples count together. The text is the
// rules, the bullets and the symbols' names and descriptions, without the titles and the figures
// in the lines.
std::optional<std::string> PayTableData::boundsFault() const {
    std::size_t lines = winlines.size();
    std::size_t textBytes = rules.size();
    for (const Symbol& symbol : symbols) {
        lines += symbol.lines.size();
        textBytes += symbol.name.size() + symbol.description.size();
    }
    for (const std::string& bullet : howToPlay)
        textBytes += bullet.size();
    const std::size_t examples = winningExamples.size() + losingExamples.size();
    if (lines > engine::bounds::kPayTableLines)
        return fmt::format("its symbols and win lines take more than {} lines", engine::bounds::kPayTableLines);
    if (examples > engine::bounds::kPayTableExamples)
        return fmt::format("more than {} examples of lines", engine::bounds::kPayTableExamples);
    if (howToPlay.size() > engine::bounds::kPayTableBullets)
        return fmt::format("more than {} bullets", engine::bounds::kPayTableBullets);
    if (textBytes > engine::bounds::kPayTableTextBytes)
        return fmt::format("more than {} bytes of text", engine::bounds::kPayTableTextBytes);
    return std::nullopt;
}

std::size_t PayTableData::pageNodes(std::size_t cardNodes, std::size_t bulletNodes) const {
    // A block of lines is its cells and its caption; a card and a cell come with one picture or text more.
    const auto blocks = [](const Winlines& lines, std::size_t cells) { return lines.size() * (cells + 2); };
    // Five reels of 3 rows make 15 cells, so 20 win lines take 20 * (15 + 2) = 340 nodes. A
    // negative row count is taken as 0, since it would otherwise wrap in the unsigned sum.
    const std::size_t reelCells = std::accumulate(rowCounts.begin(), rowCounts.end(), std::size_t{0},
                                                  [](std::size_t sum, int rows) { return sum + std::max(rows, 0); });
    // The test for empty guards `rowCounts[0]`. With 3 rows on the first reel, an example has 5 *
    // 3 = 15 cells.
    const std::size_t exampleCells =
        rowCounts.empty() ? 0 : kExampleColumns * static_cast<std::size_t>(std::max(rowCounts[0], 0));
    return symbols.size() * (cardNodes + 1) + howToPlay.size() * bulletNodes + blocks(winlines, reelCells) +
           blocks(winningExamples, exampleCells) + blocks(losingExamples, exampleCells);
}

// Applies no bounds itself; `load` checks them on the result.
PayTableData PayTableData::parse(const Value& definition, const Value& texts, float rewardMultiplier) {
    PayTableData data{.rowCounts = toNumbers(definition["RowCountsPerReel"]["Default"]),
                      .winlines = toLines(definition["Winlines"]["Default"]),
                      .rules = texts["Rules"]["Description"].asString(),
                      .winningExamples = toLines(texts["Rules"]["Wining_Combination"]["Default"]),
                      .losingExamples = toLines(texts["Rules"]["losing_Combination"]["Default"])};
    for (const Value& bullet : texts["HowToPlay"]["BulletsText"].asList())
        data.howToPlay.push_back(bullet.asString());

    for (const Value& tile : sortTilesData(definition)) {
        // A description in the definition itself is the way to keep a tile out of the table.
        if (!canLand(tile) || tile.contains("Description"))
            continue;
        // The reference holds until the next `emplace_back`, so it must not outlive this pass of
        // the loop.
        Symbol& symbol = data.symbols.emplace_back();
        symbol.name = tile["Name"].asString();
        symbol.itemKey = tile["ItemKey"].asInt();
        symbol.isTapTile = hasExtraFlag(tile, "TapTile");
        symbol.description = texts["Tiles"][symbol.name]["Description"].asString();
        // A tile that has a trigger shows its free spins in place of pays, even if it has a pay
        // table too.
        if (const Value* trigger = findEntry(definition["Triggers"], "Tile", tile["Name"]))
            addFreeSpinLines(symbol, definition, *trigger);
        else
            addPayLines(symbol, definition, tile, rewardMultiplier);
    }
    return data;
}

} // namespace zx
