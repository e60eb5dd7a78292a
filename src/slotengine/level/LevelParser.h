#pragma once

#include "slotengine/level/LevelData.h"

#include <optional>

namespace zx {

class Json;

// Reads level definitions (docs/level-format.md) and external triggers. Both may come from the network, so nothing in
// them is trusted: a fault is logged with its file and key, and the result is then empty.
class LevelParser {
public:
    std::optional<LevelData> parseLevelData(const Json& document) const;

    // With only the properties that the text sets, and without the modes of a pick-a-game.
    std::optional<ExternalTrigger> parseExternalTrigger(const Json& document) const;

    // Checked against the level, and completed from its target mode's defaults.
    std::optional<ExternalTrigger> getExternalTriggerWithDefaultGameModeProperties(ExternalTrigger trigger,
                                                                                   const Json& document,
                                                                                   const LevelData& level) const;
};

} // namespace zx
