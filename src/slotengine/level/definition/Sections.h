#pragma once

#include "slotengine/level/LevelData.h"
#include "slotengine/rules/Algorithms.h"

#include <string>
#include <vector>

namespace zx {
class Json;
}

// LevelParser's readers. A fault is reported through the Json, and a harmless value is given in its place.
namespace zx::definition {

// The most reels, rows on a reel, and rows in a stack.
inline constexpr int kMaxGridSize = 32;
// The most free spins that one trigger gives; the shipped machines give at most 20.
inline constexpr int kMaxFreeSpinCount = 1000;

// The sections, in reading order.
void parseGameModesData(LevelData& level, const Json& document);
void parseMainData(LevelData& level, const Json& document);
void parseWinlinesData(LevelData& level, const Json& document);
void parseWinGroupData(LevelData& level, const Json& document);
void parseTilesData(LevelData& level, const Json& document);
void parseTriggersData(LevelData& level, const Json& document);
void parseBonusGameNames(LevelData& level);

// Properties: a mode's own, and the "ActionProperties" of `owner` filled up from the target mode's `defaults`.
GameModeProperties parseModeProperties(const Json& properties, bool isDefaultMode);
GameModeProperties getGameModePropertiesForTrigger(const Json& owner, const GameModeProperties& defaults);
std::shared_ptr<MetersProperty> parseMetersProperty(const Json& meters, const LevelData& level);

// Transitions.
TransitionType stringToTransition(const Json& name);
void getRewardOptionsForTrigger(AbstractTrigger& trigger, const Json& entry);
void getGameModeOptionsForTrigger(AbstractTrigger& trigger, const Json& entry, const LevelData& level);

// Extra flags.
ExtraflagsContainer parseExtraFlags(const Json& flags);
bool isAnyExtraFlagConfigured(const ExtraflagsContainer& flags);
bool isValidMysteryReplacer(const ExtraflagsContainer& flags);

// The member of a per-mode object that is named after the mode, or else its "Default".
Json memberForMode(const Json& section, const std::string& modeName);

// The name of one of the level's modes.
std::string readModeName(const Json& name, const LevelData& level);

// A name that becomes part of a path.
std::string readFileName(const Json& name);

AlgorithmType stringToAlgorithmType(const Json& name);
int readCount(const Json& row);
TilePosition readGridPosition(const Json& row, const RowCounts& rowCounts);

} // namespace zx::definition
