#pragma once

#include "slotengine/steering/RiggingConfiguration.h"

namespace zx {

class Json;

namespace RiggingParser {

// A broken document is logged and gives a configuration that rigs nothing.
RiggingConfiguration parseRiggingData(const Json& document);

} // namespace RiggingParser
} // namespace zx
