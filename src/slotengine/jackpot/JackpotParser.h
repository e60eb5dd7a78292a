#pragma once

#include "slotengine/jackpot/JackpotModel.h"

#include <memory>
#include <string>

namespace zx {

class Json;

// Reads a level's jackpot file. One that is missing or broken is logged, and the level then has no jackpot.
namespace JackpotParser {

// False when the document is broken.
bool parseAndMakeJackpotModel(const Json& document, JackpotModel& model, int levelId);

// Null when the file is missing or broken.
std::shared_ptr<JackpotModel> loadJackpotModel(const std::string& path, int levelId);

} // namespace JackpotParser
} // namespace zx
