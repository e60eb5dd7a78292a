/*
 * Builds the tiles of every game mode with their weights, pay rules and extra flags, then checks
 * that each mode can be played. parseWinGroupData supplies the payouts that grouped tiles look up,
 * so it runs before parseTilesData, and the row counts and win lines must be there too. Each tile
 * entry is read once for each mode. The steps that compare tiles with one another wait until all
 * are in and the document has no fault.
 */
#include "slotengine/level/definition/Sections.h"

#include "slotengine/level/JsonReading.h"
#include "slotengine/rules/WinRules.h"

#include <cmath>
#include <numeric>
#include <set>

namespace zx::definition {
namespace {

using GroupRules = std::map<std::string, std::shared_ptr<const IWinRule>>;

// Gives exactly one weight for each reel. On five reels a plain 10 becomes {10, 10, 10, 10, 10},
// while the list [5, 5] becomes {5, 5, 0, 0, 0}, so the tile cannot land on the last three.
std::vector<float> readWeights(const Json& json, std::size_t reelCount) {
    std::vector<float> weights;
    if (json.isArray()) {
        for (const Json& weight : json.items())
            weights.push_back(reading::nonNegative<float>(weight));
    } else {
        weights.assign(reelCount, reading::nonNegative<float>(json));
    }

    if (weights.size() > reelCount)
        json.fail(fmt::format("has more weights than the {} reels", reelCount));
    // Pads a short list with 0 and cuts one that is too long, so later code can index the weights
    // by any reel.
    weights.resize(reelCount);
    // The spin adds them up in single precision.
    if (!std::isfinite(std::accumulate(weights.begin(), weights.end(), 0.0f)))
        json.fail("the weights add up to more than a float holds");
    return weights;
}

std::shared_ptr<const IWinRule> makeCountRule(std::vector<PayTableRowByCount> rows, AlgorithmType type,
                                              bool isWinGroup) {
    // An algorithm type that yields no win line algorithm is counted over the whole grid instead.
    if (auto algorithm = createWinlineAlgorithm(type))
        return std::make_shared<WinRuleByCountPerWinline>(std::move(rows), std::move(algorithm), isWinGroup);
    return std::make_shared<WinRuleByCountPerGrid>(std::move(rows), isWinGroup);
}

void setPayTableForTile(SlotTile& tile, const Json& entry, const RowCounts& rowCounts) {
    const AlgorithmType type = stringToAlgorithmType(entry.required("Algorithm"));
    std::vector<PayTableRowPrecise> preciseRows;
    std::vector<PayTableRowByCount> countRows;
    // Only one of the two row lists fills up: a precise row pays for a position on this mode's
    // grid, the others for a number of tiles.
    for (const Json& row : reading::nonEmptyItems(entry["PayTable"])) {
        const int reward = reading::nonNegative<int>(row.required("Reward"));
        const int jackpot = row.get("Jackpot", 0);
        // Collected for setMostHighValueSymbolsIndexes. Jackpots and group payouts do not count
        // towards it.
        tile.highestReward = std::max(tile.highestReward, reward);
        if (type == AlgorithmType::Precise) {
            const TilePosition position = readGridPosition(row, rowCounts);
            preciseRows.push_back({position.reel, position.row, reward, jackpot});
        } else {
            countRows.push_back({readCount(row), reward, jackpot});
        }
    }

    // Puts the highest count first, so rows for 3, 5 and 4 tiles become 5, 4, 3. Rows of equal
    // count keep the document's order.
    std::ranges::stable_sort(countRows, std::ranges::greater{}, &PayTableRowByCount::count);
    if (type == AlgorithmType::Precise)
        tile.winRule = std::make_shared<WinRulePrecise>(std::move(preciseRows));
    else
        tile.winRule = makeCountRule(std::move(countRows), type, false);
}

// The first tile of a group decides its algorithm.
void setGroupPayTableForTile(SlotTile& tile, const Json& entry, const LevelData& level, GroupRules& groupRules) {
    // Read and checked for every tile of the group, even when the group already has its rule and
    // this algorithm goes unused.
    const Json algorithm = entry.required("Algorithm");
    const AlgorithmType type = stringToAlgorithmType(algorithm);
    const auto payouts = level.winGroupPayouts.find(tile.winGroup);
    if (payouts == level.winGroupPayouts.end())
        return entry["WinGroup"].fail("is not in \"WinGroupPayouts\"");

    // A reference into the map, so the assignment below stores the rule for the tiles that follow.
    // The first lookup of a group inserts a null pointer, which is how its first tile is told
    // apart.
    std::shared_ptr<const IWinRule>& rule = groupRules[tile.winGroup];
    if (!rule && type == AlgorithmType::Precise)
        return algorithm.fail("a win group cannot be \"Precise\"");
    // Built once from a copy of the payouts. Later tiles of the group, in this mode or another,
    // point to the same rule.
    if (!rule)
        rule = makeCountRule(payouts->second, type, true);
    tile.groupWinRule = rule;
}

void setExtraFlagsForTile(SlotTile& tile, const Json& entry, const std::string& modeName) {
    // The flags must be complete before the two predicates below judge them.
    tile.flags = parseExtraFlags(memberForMode(entry["ExtraFlags"], modeName));
    tile.hasAnyExtraFlag = isAnyExtraFlagConfigured(tile.flags);
    tile.isMysteryReplacer = isValidMysteryReplacer(tile.flags);
    // The result is dropped. The call is there to report a multiplier tile whose algorithm is
    // missing or unknown, even when it has no pay table and nothing else would read it.
    if (tile.flags.multiplier)
        stringToAlgorithmType(entry.required("Algorithm"));
}

void addTileToMode(LevelData& level, const std::string& modeName, const Json& entry, GroupRules& groupRules) {
    GameModeData& mode = level.gameModes.at(modeName);
    SlotTile tile;
    tile.id = entry.get<int>("ItemKey");
    // The tile's place in this mode's list, so it must be taken before the push at the end. Tiles
    // without weight are skipped, so one tile may have different indexes in different modes.
    tile.index = static_cast<int>(mode.tiles.size());
    tile.name = entry.get<std::string>("Name");
    tile.winGroup = entry.get("WinGroup", "");
    tile.weights = readWeights(memberForMode(entry.required("Probability"), modeName), mode.rowCounts->size());
    // Only sized here; the values are set once all tiles of the mode are known.
    tile.isHighestPaying.resize(tile.weights.size());

    // Weights of 0 are how a definition takes a tile out of a mode.
    if (std::accumulate(tile.weights.begin(), tile.weights.end(), 0.0f) <= 0.0f)
        return;

    // Reached only by tiles that can land in this mode. For the others the pay table, group and
    // flags are not read, so faults in them go unreported for this mode.
    if (entry.has("PayTable"))
        setPayTableForTile(tile, entry, *mode.rowCounts);
    // Independent of the tile's own pay table: a tile may carry both rules.
    if (!tile.winGroup.empty())
        setGroupPayTableForTile(tile, entry, level, groupRules);
    setExtraFlagsForTile(tile, entry, modeName);
    mode.hasClassicNudgeTiles |= tile.flags.classicNudge != nullptr;
    mode.tiles.push_back(std::move(tile));
}

void setMostHighValueSymbolsIndexes(GameModeData& mode) {
    // Judged reel by reel. If a tile paying 100 has no weight on reel 2 and the next best pays 50,
    // the second is the highest there and the first elsewhere.
    for (std::size_t reel = 0; reel < mode.rowCounts->size(); ++reel) {
        int highest = 0;
        for (const SlotTile& tile : mode.tiles) {
            if (tile.weights[reel] > 0.0f)
                highest = std::max(highest, tile.highestReward);
        }
        // Needs a second pass, as the highest reward is known only after all tiles were seen.
        // Tiles that tie for it are all marked.
        for (SlotTile& tile : mode.tiles)
            tile.isHighestPaying[reel] = tile.weights[reel] > 0.0f && tile.highestReward == highest;
    }
}

void checkModeCanBeDrawn(const std::string& name, const GameModeData& mode, const Json& section) {
    for (std::size_t reel = 0; reel < mode.rowCounts->size(); ++reel) {
        // A tile without stack heights takes one row. A stacked one qualifies only if 1 is among
        // its heights: {1, 3} does, {2, 3} does not. Every reel needs at least one such tile with
        // weight on it.
        const auto canLandShort = [reel](const SlotTile& tile) {
            const auto* heights = tile.flags.getStackHeights();
            return tile.weights[reel] > 0.0f && (!heights || std::ranges::count(*heights, 1) > 0);
        };
        if (std::ranges::none_of(mode.tiles, canLandShort))
            section.fail(fmt::format("no tile of \"Height\" 1 has a \"Probability\" on reel {} in mode \"{}\"", reel,
                                     engine::log::excerpt(name)));
    }

    // A nudge pulls its reel onto the centre line, the first.
    if (mode.hasClassicNudgeTiles && mode.winlines->empty())
        section.fail(fmt::format("mode \"{}\" has tiles that nudge, and no line to nudge them onto",
                                 engine::log::excerpt(name)));

    const bool hasMystery = std::ranges::any_of(mode.tiles, [](const SlotTile& tile) { return tile.flags.mystery; });
    // One replacer anywhere in the mode is enough. A mystery tile never counts as one, because
    // isValidMysteryReplacer rules it out.
    if (hasMystery && std::ranges::none_of(mode.tiles, &SlotTile::isMysteryReplacer))
        section.fail(
            fmt::format("no tile can replace the \"Mystery\" tiles of mode \"{}\"", engine::log::excerpt(name)));
}

} // namespace

void parseWinGroupData(LevelData& level, const Json& document) {
    for (const Json& group : document["WinGroupPayouts"].items()) {
        // The old spelling is used only when the new one is missing. With neither, "PayTable" is
        // the key that gets required.
        const bool isOldSpelling = !group.has("PayTable") && group.has("Paytable");
        std::vector<PayTableRowByCount> rows;
        for (const Json& row : group.required(isOldSpelling ? "Paytable" : "PayTable").items())
            rows.push_back({.count = readCount(row), .reward = reading::nonNegative<int>(row.required("Reward"))});
        // When a group name comes twice, the first payouts stay.
        level.winGroupPayouts.try_emplace(group.get<std::string>("Name"), std::move(rows));
    }
}

void parseTilesData(LevelData& level, const Json& document) {
    const Json section = document.required("Tiles");
    // Lives across all entries and modes, which is what lets the tiles of a group share one rule.
    GroupRules groupRules;
    std::set<int> ids;
    for (const Json& entry : section.items()) {
        // Its pictures, looks and sounds go by its id: two tiles of one id would look alike and pay apart.
        if (!ids.insert(entry.get<int>("ItemKey")).second)
            entry["ItemKey"].fail("is given twice");
        // Read again for each mode, because weights and flags can differ by mode and the grid
        // limits what fits.
        for (const std::string& modeName : level.gameModeNames)
            addTileToMode(level, modeName, entry, groupRules);
    }
    if (!document.isValid())
        return;

    for (auto& [name, mode] : level.gameModes) {
        setMostHighValueSymbolsIndexes(mode);
        checkModeCanBeDrawn(name, mode, section);
    }
}

} // namespace zx::definition
