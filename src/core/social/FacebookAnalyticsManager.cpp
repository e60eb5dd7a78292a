/*
 * Sends analytics events over the bridge to the Facebook receiver. Business events are matched by
 * name against a fixed table that picks the receiver's method, while custom events skip the table
 * and are packed into a name with a value or a parameter map.
 */
#include "core/social/FacebookAnalyticsManager.h"

#include "engine/bridge/Bridge.h"

#include <array>

namespace zx {
namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kBusinessMethods{{
    {"achievement_unlocked", "logAchievementUnlocked"},
    {"add_to_cart", "logAddToCart"},
    {"complete_registration", "logCompleteRegistration"},
    {"content_view", "logContentView"},
    {"initiated_checkout", "logInitiatedCheckout"},
    {"level_achieved", "logLevelAchieved"},
    {"purchase", "logPurchase"},
    {"rate", "logRate"},
}};

} // namespace

// The whole event map goes along as the arguments, "event_name" included. For example, "purchase"
// is sent as logPurchase, and a name missing from the table falls through the loop without a call.
void FacebookAnalyticsManager::postBusinessEvent(const engine::ValueMap& event) const {
    const std::string name = engine::Value(event)["event_name"].asString();
    for (const auto& [eventName, method] : kBusinessMethods) {
        if (eventName == name)
            engine::bridge().send(kFacebookReceiver, method, event);
    }
}

void FacebookAnalyticsManager::postCustomEvent(const std::string& name, const std::string& value) const {
    engine::bridge().send(kFacebookReceiver, "logCustomEvent", {{"event_name", name}, {"event_value", value}});
}

void FacebookAnalyticsManager::postCustomEvent(const std::string& name, const engine::ValueMap& parameters) const {
    engine::bridge().send(kFacebookReceiver, "postCustomEvent", {{"event_name", name}, {"event_params", parameters}});
}

} // namespace zx
