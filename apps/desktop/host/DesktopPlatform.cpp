#include "host/DesktopPlatform.h"

#include "engine/base/Log.h"
#include "engine/files/JsonValue.h"
#include "engine/net/HttpClient.h"
#include "host/Browser.h"
#include "host/Host.h"
#include "standins/DeviceStandIn.h"

namespace host {

using engine::Value;

DesktopPlatform::DesktopPlatform(Host& host) : m_host(host) {
    for (const StandIn::Factory make : StandIn::factories())
        m_standIns.push_back(make(host));
    engine::setPlatform(this);
}

DesktopPlatform::~DesktopPlatform() {
    engine::setPlatform(nullptr);
}

StandIn* DesktopPlatform::standIn(std::string_view name) const {
    const auto found = std::ranges::find(m_standIns, name, &StandIn::name);
    return found == m_standIns.end() ? nullptr : found->get();
}

void DesktopPlatform::deliverMessage(std::string_view json) {
    const Value message = engine::parseJsonValue(json).value_or(Value());
    const std::string method = message["calling_method_name"].asString();
    Value parameters = message["calling_method_params"];
    const std::string receiver = parameters["ndkIdentifier"].asString();
    parameters.map().erase("ndkIdentifier");

    // The test does the delivery: receive() is called on each until one returns true, so the order
    // of the factories decides between two that would accept.
    if (std::ranges::none_of(m_standIns, [&](const auto& each) { return each->receive(receiver, method, parameters); }))
        engine::log::warning("no stand-in takes \"{}\" for {}", method, receiver);
}

bool DesktopPlatform::startModule(std::string_view classPath, std::string_view /*method*/) {
    return std::ranges::any_of(m_standIns, [&](const auto& each) { return each->start(classPath); });
}

std::string DesktopPlatform::configurationOverrides() const {
    return m_host.options().configFile;
}

std::string DesktopPlatform::deviceFact(engine::DeviceFact fact) const {
    // Needs factories() to make a DeviceStandIn under kName.
    return static_cast<const DeviceStandIn*>(standIn(DeviceStandIn::kName))->fact(fact);
}

bool DesktopPlatform::isConnectedToNetwork() const {
    return !engine::http().isOffline();
}

bool DesktopPlatform::openUrl(std::string_view url) {
    const std::optional<std::string> address = openableAddress(url);
    if (!address) {
        m_host.log().write("browser", "refused an address that is not http, https or mailto");
        return false;
    }
    m_host.log().write("browser", fmt::format("open {}", *address));
    // With opensUrls off, nothing is started but the game is still told that it worked. The log
    // has the address either way.
    return !m_host.options().opensUrls || openInBrowser(*address);
}

} // namespace host
