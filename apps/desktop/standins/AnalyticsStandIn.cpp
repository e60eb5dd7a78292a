#include "host/StandIn.h"

#include <fmt/format.h>

namespace host {
namespace {

using engine::Value;

// The analytics module and its crash reporter: events, breadcrumbs and keys go to the stand-in log.
class AnalyticsStandIn : public StandIn {
public:
    explicit AnalyticsStandIn(Host& host) : StandIn(host, "analytics", "ndk-receiver-analytics-module") {
        on("postCustomEvent", [this](const Value& event) {
            note("event " + event["eventName"].asString(),
                 event[event.contains("eventParams") ? "eventParams" : "eventValue"]);
        });
        on("_postCrashlyticsCustomLog",
           [this](const Value& line) { note("breadcrumb " + line["message"].asString()); });
        on("_setCrashlyticsCustomKey", [this](const Value& pair) {
            note(fmt::format("crash context {} = {}", pair["key"].asString(), pair["value"].asString()));
        });
    }
};

const StandInRegistration<AnalyticsStandIn> registration;

} // namespace
} // namespace host
