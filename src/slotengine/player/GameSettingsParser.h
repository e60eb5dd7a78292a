#pragma once

#include "slotengine/player/GameSettings.h"

namespace zx {

class Json;

// Reads the three parts of the game's settings file; faults are reported through the document.
namespace GameSettingsParser {

GameSettingsData parseGameSettingsData(const Json& document);
SimulationSettings parseSimulationData(const Json& document);
GameplaySettingsData parseGameplayData(const Json& document);

} // namespace GameSettingsParser
} // namespace zx
