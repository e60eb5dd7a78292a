#pragma once

#include "core/analytics/EventStore.h"
#include "engine/base/Object.h"
#include "engine/base/Value.h"
#include "engine/net/HttpClient.h"

namespace zx {

enum class gaEventType { User, SessionEnd, Business, Progression, Resource, Design, Troubleshooting, Error };

// What every event says about the device and the session.
struct GameAnalyticsRequestParams {
    // Reads the device, and the number that the next session will have.
    void initialize();

    std::string platform;
    std::string osVersion;
    std::string device;
    std::string manufacturer;
    int sessionNumber = 0;
};

// The client of the analytics service. Events wait in a local database, and leave in signed requests when the app
// goes to the background. Until initGA() it does nothing. Only AnalyticsHandler calls it.
class GameAnalyticsHandler : public engine::Watchable {
public:
    // Announces the game to the service, and starts the first session.
    void initGA(const std::string& userId);

    void startSession();
    // Ends every stored session, and sends them when there is a network and the service has enabled the client.
    void endSession();

    void postBusinessEvent(const engine::ValueMap& fields, bool sendNow);
    // A value that is no number counts as 0.
    void postCustomEvent(const std::string& eventId, const std::string& value, bool sendNow);
    // Only the parameter with the smallest key is sent.
    void postCustomEvent(const std::string& name, const engine::ValueMap& parameters, bool sendNow);
    void postErrorEvent(const engine::ValueMap& fields, bool sendNow);

private:
    bool isStarted() const { return !m_userId.empty(); }

    void GAstartSession();
    void GAendSession(AnalyticsSession& session);
    void checkAndSendPreviousSessionsData();
    void postEventsWithSessionID(const AnalyticsSession& session);

    void postEvent(gaEventType type, const AnalyticsSession& session, const engine::ValueMap& fields, bool sendNow);
    std::string buildEvent(gaEventType type, const AnalyticsSession& session, const engine::ValueMap& fields) const;
    std::string getJsonInitParams() const;

    void sendPostWebRequest(std::string body, std::string_view endpoint, engine::HttpClient::Callback onReply);
    void initRequestCompleted(const engine::HttpResponse& response);

    EventStore m_store;
    GameAnalyticsRequestParams m_params;
    AnalyticsSession m_session;
    std::string m_userId;
    // Seconds by which the device's clock is ahead of the service's.
    std::int64_t m_clockOffset = 0;
    bool m_enabled = false;
};

} // namespace zx
