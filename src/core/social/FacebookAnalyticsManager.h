#pragma once

#include "engine/base/Value.h"

namespace zx {

inline constexpr std::string_view kFacebookReceiver = "ndk-receiver-module-Facebook";

// Turns analytics events into calls of the Java module's event log.
class FacebookAnalyticsManager {
public:
    // An event whose "event_name" has no method of its own is not sent.
    void postBusinessEvent(const engine::ValueMap& event) const;
    void postCustomEvent(const std::string& name, const std::string& value) const;
    void postCustomEvent(const std::string& name, const engine::ValueMap& parameters) const;
};

} // namespace zx
