/*
 * Reads the reward multiplier, the rows of each reel and the win lines, the last two for every
 * game mode. readPerMode stores each list through a pointer to member, shared and constant. Lines
 * are checked against the row counts of their mode, so parseGameModesData, parseMainData and
 * parseWinlinesData have to run in that order.
 */
#include "slotengine/level/definition/Sections.h"

#include "slotengine/level/JsonReading.h"

namespace zx::definition {
namespace {

float getRewardMultiplier(const Json& document) {
    const Json multiplier = document["RewardMultiplier"];
    // No multiplier means 1, which leaves rewards unchanged, while a given 0 is accepted.
    return multiplier ? reading::nonNegative<float>(multiplier) : 1.0f;
}

RowCounts readRowCounts(const Json& json) {
    if (json.size() > kMaxGridSize)
        json.fail(fmt::format("has more than {} reels", kMaxGridSize));
    RowCounts rowCounts;
    for (const Json& count : reading::nonEmptyItems(json))
        rowCounts.push_back(reading::inRange(count, 1, kMaxGridSize));
    return rowCounts;
}

Winlines readWinlines(const Json& json, const RowCounts& rowCounts) {
    Winlines lines;
    for (const Json& entry : json.items()) {
        // A line of the wrong length is reported and left out, since the loop below indexes the
        // line and the row counts by the same reel.
        if (entry.size() != rowCounts.size()) {
            entry.fail(fmt::format("needs one row for each of {} reels", rowCounts.size()));
            continue;
        }
        Winline& line = lines.emplace_back();
        // Each row is held to its own reel: with row counts {3, 4, 3}, the line [2, 3, 2] fits and
        // [3, 0, 0] does not.
        for (std::size_t reel = 0; reel < rowCounts.size(); ++reel)
            line.push_back(reading::inRange(entry.at(reel), 0, rowCounts[reel] - 1));
    }
    return lines;
}

// Gives each mode its list; those that fall back to "Default" share that one. `read` still sees every mode, since a
// list that fits one grid may not fit another.
template <typename List, typename Reader>
void readPerMode(LevelData& level, const Json& section, std::shared_ptr<const List> GameModeData::*list, Reader read) {
    // Held by reference, so the loop sees this mode's list as soon as its turn has come.
    const GameModeData& defaultMode = level.gameModes.at(GameMode::m_defaultGameModeName);
    for (const std::string& name : level.gameModeNames) {
        GameModeData& mode = level.gameModes.at(name);
        const auto own = std::make_shared<const List>(read(memberForMode(section, name), mode));
        // Sharing works once "Default" has been visited. Until then its list is null, and a mode
        // without a member of its own keeps the equal list just read for it. In the order Bonus,
        // Default, Free, only Free shares.
        mode.*list = !section.has(name) && defaultMode.*list ? defaultMode.*list : own;
    }
}

} // namespace

void parseMainData(LevelData& level, const Json& document) {
    level.minEngineVersion = document.get<std::string>("MinEngineVersion");
    level.rewardMultiplier = getRewardMultiplier(document);
    readPerMode(level, document.required("RowCountsPerReel"), &GameModeData::rowCounts,
                [](const Json& json, const GameModeData&) { return readRowCounts(json); });
}

void parseWinlinesData(LevelData& level, const Json& document) {
    readPerMode(level, document.required("Winlines"), &GameModeData::winlines,
                [](const Json& json, const GameModeData& mode) { return readWinlines(json, *mode.rowCounts); });
}

} // namespace zx::definition
