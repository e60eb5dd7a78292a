#pragma once

#include "engine/base/Value.h"

#include <memory>

namespace zx {

class GameAnalyticsHandler;

using AnalyticsParameters = std::map<std::string, std::string>;

// The one way in for analytics events and crash-reporter lines. It hands each to the sinks that want it: the event
// client, the Java analytics module and Facebook's event log. Safe to call before initialize().
// With `sendNow` the event client posts at once when there is a network; otherwise it queues until the background.
class AnalyticsHandler {
public:
    AnalyticsHandler();
    ~AnalyticsHandler();
    static AnalyticsHandler* getInstance();

    static void initialize();
    static void setupGameAnalytics();
    static bool isInitialized() { return client() != nullptr; }

    // Sessions
    static void startGameAnalyticsSession();
    static void endGameAnalyticsSession();

    // Events
    static void postCustomEvent(const std::string& name, const std::string& value, bool sendNow = false);
    static void postCustomEvent(const std::string& name, const AnalyticsParameters& parameters, bool sendNow = false);
    // "event_name" is achievement_unlocked, add_to_cart, complete_registration, content_view, initiated_checkout,
    // level_achieved, purchase or rate. The other keys: "event_id", "amount", "content_id", "currency", "level",
    // "max_rating_value", "receipt_info", "transaction_num", "description".
    static void postBusinessEvent(engine::ValueMap event, bool sendNow = false);
    static void postErrorEvent(const AnalyticsParameters& fields, bool sendNow = false);

    // The crash reporter
    static void setCrashlyticsCustomKey(const std::string& key, const std::string& value);
    static void postCrashlyticsCustomLog(const std::string& message);

private:
    static GameAnalyticsHandler* client() { return getInstance()->m_client.get(); }
    static void _postToOtherAnalytics(const std::string& name, const engine::ValueMap& parameters);

    std::unique_ptr<GameAnalyticsHandler> m_client;
};

} // namespace zx
