/*
 * Small readers that the section parsers share for mode names, file names, algorithms, counts and
 * grid positions. Each checks its value against a list or a range and reports a fault through the
 * Json, so that callers can read on without checks of their own.
 */
#include "slotengine/level/definition/Sections.h"

#include "engine/files/FileSystem.h"
#include "slotengine/level/JsonReading.h"

namespace zx::definition {

Json memberForMode(const Json& section, const std::string& modeName) {
    // The mode's own member wins. Only without one is "Default" asked for, and then it is
    // required.
    return section.required(section.has(modeName) ? modeName : GameMode::m_defaultGameModeName);
}

std::string readModeName(const Json& name, const LevelData& level) {
    std::string modeName = name.as<std::string>();
    // Needs the modes to be known already, so parseGameModesData has to run before any caller.
    if (level.gameModes.contains(modeName))
        return modeName;
    name.fail(fmt::format("the level has no game mode \"{}\"", engine::log::excerpt(modeName)));
    return GameMode::m_defaultGameModeName;
}

std::string readFileName(const Json& name) {
    std::string fileName = name.as<std::string>();
    if (engine::isSafeRelativePath(fileName))
        return fileName;
    name.fail("must be a relative name without \"..\"");
    return {};
}

AlgorithmType stringToAlgorithmType(const Json& name) {
    return reading::named<AlgorithmType>(name, {
                                                   {"LeftToRight", AlgorithmType::LeftToRight},
                                                   {"RightToLeft", AlgorithmType::RightToLeft},
                                                   {"AllDirections", AlgorithmType::AllDirections},
                                                   {"NonConsecutiveWinLine", AlgorithmType::NonConsecutiveWinLine},
                                                   {"Scatter", AlgorithmType::Scatter},
                                                   {"Precise", AlgorithmType::Precise},
                                               });
}

int readCount(const Json& row) {
    // The limit is the cell count of the largest grid, 32 * 32 = 1024.
    return reading::inRange(row.required("Count"), 1, kMaxGridSize * kMaxGridSize);
}

TilePosition readGridPosition(const Json& row, const RowCounts& rowCounts) {
    // The reel is checked first because it then indexes rowCounts for the row's own limit. With
    // row counts {3, 4, 3}, reel 1 takes rows 0 to 3 and reel 2 only rows 0 to 2.
    const int reel = reading::inRange(row.required("Reel"), 0, static_cast<int>(rowCounts.size()) - 1);
    return {reel, reading::inRange(row.required("Row"), 0, rowCounts[reel] - 1)};
}

} // namespace zx::definition
