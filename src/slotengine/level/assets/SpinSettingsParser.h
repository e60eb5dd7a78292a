#pragma once

#include "slotengine/level/assets/SpinSettings.h"

namespace zx {

class Json;

namespace SpinSettingsPerTypeParser {

// Lays the "SpinSettingsPerType" of `owner` over the defaults; whatever it leaves out stays as it was.
SpinSettingsPerType parse(const Json& owner, const SpinSettingsPerType& defaults);

} // namespace SpinSettingsPerTypeParser
} // namespace zx
