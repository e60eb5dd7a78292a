#pragma once

#include "engine/base/Geometry.h"

#include <string>

namespace host {

struct HostOptions {
    // In pixels.
    engine::Size frameSize{1600, 900};
    std::string dataFolder;
    // A property list that points the game at another backend; empty for the embedded one.
    std::string configFile;
    bool offline = false;
    // Whether addresses really go to the browser, and not only to the stand-in log.
    bool opensUrls = false;
};

} // namespace host
