#pragma once

#include "slotengine/level/assets/LevelAssetsData.h"

#include <optional>

namespace zx {

class Json;

namespace LevelAssetsParser {

// Reads a "LevelAssetsConfig.json", its reel timing over the game's. Nothing, with the faults logged, when it is
// malformed.
std::optional<LevelAssetsData> parseLevelAssetsData(const Json& document,
                                                    const SpinSettingsPerType& defaultSpinSettings);

} // namespace LevelAssetsParser
} // namespace zx
