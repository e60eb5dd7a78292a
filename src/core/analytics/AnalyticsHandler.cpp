/*
 * Fans analytics events out to the event client, the Java analytics module and Facebook. Custom
 * events reach the first two only once the client exists, while Facebook gets them regardless.
 * Crash-reporter calls go straight over the bridge and need no client. The state is one client
 * pointer in the singleton, created by setupGameAnalytics().
 */
#include "core/analytics/AnalyticsHandler.h"

#include "core/analytics/GameAnalyticsHandler.h"
#include "core/common/CommonModuleUtils.h"
#include "core/social/FacebookHandler.h"
#include "engine/bridge/Bridge.h"

namespace zx {
namespace {

constexpr const char* kReceiver = "ndk-receiver-analytics-module";

engine::ValueMap toValueMap(const AnalyticsParameters& parameters) {
    return {parameters.begin(), parameters.end()};
}

} // namespace

AnalyticsHandler::AnalyticsHandler() = default;
AnalyticsHandler::~AnalyticsHandler() = default;

AnalyticsHandler* AnalyticsHandler::getInstance() {
    return &engine::immortal<AnalyticsHandler>();
}

void AnalyticsHandler::initialize() {
    engine::bridge().send("ndk-receiver-game", "initializeAnalytics");
    setupGameAnalytics();
}

void AnalyticsHandler::setupGameAnalytics() {
    getInstance()->m_client = std::make_unique<GameAnalyticsHandler>();
    // Without a device identifier the client exists but is never started. isInitialized() is then
    // true and the Java module still gets its events, while the client ignores what it is given.
    if (const std::string userId = CommonModuleUtils::getDeviceUniqueIdentifier(); !userId.empty())
        client()->initGA(userId);
}

void AnalyticsHandler::startGameAnalyticsSession() {
    if (isInitialized())
        client()->startSession();
}

void AnalyticsHandler::endGameAnalyticsSession() {
    if (isInitialized())
        client()->endSession();
}

void AnalyticsHandler::postCustomEvent(const std::string& name, const std::string& value, bool sendNow) {
    if (isInitialized()) {
        client()->postCustomEvent(name, value, sendNow);
        engine::bridge().send(kReceiver, "postCustomEvent", {{"eventName", name}, {"eventValue", value}});
    }
    FacebookHandler::postCustomEvent(name, value);
}

// The Java module and Facebook get the whole map here, but the event client reduces it to a single
// parameter.
void AnalyticsHandler::postCustomEvent(const std::string& name, const AnalyticsParameters& parameters, bool sendNow) {
    const engine::ValueMap values = toValueMap(parameters);
    if (isInitialized()) {
        client()->postCustomEvent(name, values, sendNow);
        _postToOtherAnalytics(name, values);
    }
    FacebookHandler::postCustomEvent(name, values);
}

void AnalyticsHandler::postBusinessEvent(engine::ValueMap event, bool sendNow) {
    // try_emplace keeps an existing name and adds an empty one when it is missing, so the sinks
    // below find the key in either case. The map is the function's own copy, so the caller's stays
    // unchanged.
    const std::string name = event.try_emplace("event_name", "").first->second.asString();
    // The event client takes purchases alone; a "rate" event, for example, goes just to Facebook.
    if (name == "purchase" && isInitialized())
        client()->postBusinessEvent(event, sendNow);
    FacebookHandler::postBusinessEvent(event);
}

void AnalyticsHandler::postErrorEvent(const AnalyticsParameters& fields, bool sendNow) {
    if (isInitialized())
        client()->postErrorEvent(toValueMap(fields), sendNow);
}

void AnalyticsHandler::setCrashlyticsCustomKey(const std::string& key, const std::string& value) {
    engine::bridge().send(kReceiver, "_setCrashlyticsCustomKey", {{"key", key}, {"value", value}});
}

void AnalyticsHandler::postCrashlyticsCustomLog(const std::string& message) {
    engine::bridge().send(kReceiver, "_postCrashlyticsCustomLog", {{"message", message}});
}

void AnalyticsHandler::_postToOtherAnalytics(const std::string& name, const engine::ValueMap& parameters) {
    engine::bridge().send(kReceiver, "postCustomEvent", {{"eventName", name}, {"eventParams", parameters}});
}

} // namespace zx
