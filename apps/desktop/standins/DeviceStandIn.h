#pragma once

#include "engine/bridge/Platform.h"
#include "host/StandIn.h"

namespace host {

// Answers the game's questions about the phone.
// State: "id", made up on first use, and "manufacturer", "model", "osVersion" and "language".
class DeviceStandIn : public StandIn {
public:
    static constexpr const char* kName = "device";

    explicit DeviceStandIn(Host& host);

    std::string fact(engine::DeviceFact fact) const;
};

} // namespace host
