#include "host/StandIn.h"

#include <fmt/format.h>

namespace host {
namespace {

// Takes the game's configuration, which the other stand-ins have no use for. It holds keys, so it is only counted.
class ConfigurationStandIn : public StandIn {
public:
    explicit ConfigurationStandIn(Host& host)
        : StandIn(host, "configuration", "ndk-receiver-configurationStorage-module",
                  "com/zunovexa/moduleconfigurationstorage/ModuleConfigurationStorage") {
        on("loadConfiguration",
           [this](const engine::Value& values) { note(fmt::format("took {} values", values.asMap().size())); });
    }
};

const StandInRegistration<ConfigurationStandIn> registration;

} // namespace
} // namespace host
