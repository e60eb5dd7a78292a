#pragma once

#include "core/analytics/AnalyticsHandler.h"

namespace zx {

// A breadcrumb for the crash reporter, from code that a tap tile can interrupt.
inline void logTapTile(const std::string& text) {
    AnalyticsHandler::postCrashlyticsCustomLog("[TapTileLog] " + text);
}

} // namespace zx
