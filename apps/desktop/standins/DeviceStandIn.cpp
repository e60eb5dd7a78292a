/*
 * Answers questions about the phone from the saved state, with fixed defaults for what is not set.
 * The identifier alone has no default, because the constructor sees to it that one is saved.
 */
#include "standins/DeviceStandIn.h"

#include "engine/base/Clock.h"

namespace host {
namespace {

const StandInRegistration<DeviceStandIn> registration;

} // namespace

DeviceStandIn::DeviceStandIn(Host& host) : StandIn(host, kName, {}, "com/zunovexa/commonmodule/ModuleCommon") {
    // An identifier from an earlier run is kept, so the player stays the same as long as the data
    // folder does.
    if (!state("id").asString().empty())
        return;
    // Each half is padded to at least ten digits, so 42 becomes 0000000042.
    const std::array halves{engine::nextSeed(), engine::nextSeed()};
    // The leaderboard shows its beginning as the player's name.
    setState("id", fmt::format("Guest{:010}{:010}", halves[0], halves[1]));
}

std::string DeviceStandIn::fact(engine::DeviceFact fact) const {
    const auto stateOr = [this](std::string_view key, const std::string& usual) {
        return state(key).isEmpty() ? usual : state(key).asString();
    };
    switch (fact) {
    case engine::DeviceFact::Manufacturer: return stateOr("manufacturer", "Zunovexa");
    case engine::DeviceFact::Model: return stateOr("model", "Desktop");
    case engine::DeviceFact::UniqueIdentifier: return state("id").asString();
    case engine::DeviceFact::OsVersion: return stateOr("osVersion", "13.0");
    case engine::DeviceFact::Language: return stateOr("language", "en");
    }
    return {};
}

} // namespace host
