#pragma once

#include "slotengine/bonus/GenericBonusGame.h"

#include <vector>

namespace zx {

class Json;

namespace GenericBonusGameParser {

// The rounds of a generic bonus game; faults are reported through the document.
std::vector<GenericBonusGameData> parseGenericBonusGameData(const Json& document);

} // namespace GenericBonusGameParser
} // namespace zx
