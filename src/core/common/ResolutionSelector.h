#pragma once

#include "engine/base/Geometry.h"

#include <string>

namespace zx {

enum class Resolution { HDR, HD, SD };

// Chooses among the three sets of pictures by the width of the screen.
class ResolutionSelector {
public:
    static constexpr engine::Size m_designResolutionSize{2048, 1152};

    // Sets the design height and the content scale, and replaces the search paths with the game's own.
    static void setResolution();

    static Resolution getResolution() { return m_resolution; }
    // The name of the chosen set's folders: "HDR", "HD" or "SD".
    static std::string getResultionString();
    // Whether an earlier version chose another set for this screen.
    static bool resolutionChangePatchNeeded();

private:
    static inline Resolution m_resolution = Resolution::HDR;
};

} // namespace zx
