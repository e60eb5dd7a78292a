/*
 * Builds analytics events, stores them by session and sends them as signed JSON requests. initGA()
 * opens the store, asks the service for its settings and starts a session; startSession() and
 * endSession() then follow the app's life. An event is either sent at once or appended to the
 * store, which endSession() empties session by session. The reply to the init request sets
 * m_enabled and m_clockOffset, and until it allows sending, stored events stay where they are.
 */
#include "core/analytics/GameAnalyticsHandler.h"

#include "core/analytics/AnalyticsUtils.h"
#include "core/analytics/UUIDGenerator.h"
#include "core/common/CommonModuleUtils.h"
#include "core/config/ConfigurationStorageHandler.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/files/FileSystem.h"
#include "engine/files/JsonValue.h"
#include "engine/files/ReadBounds.h"
#include "engine/files/Settings.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace zx {
namespace {

using engine::toJson;
using engine::Value;
using engine::ValueMap;

// By gaEventType.
constexpr std::array m_GAEvents{"user",     "session_end", "business",        "progression",
                                "resource", "design",      "troubleshooting", "error"};
constexpr const char* kDatabaseFile = "GA_events.db3";
constexpr const char* kSessionNumberKey = "GA_SESSION_NO";
constexpr const char* kSdkVersion = "rest api v2";
constexpr int kApiVersion = 2;
constexpr std::int64_t kSmallestClockOffset = 10;
constexpr int kFirstServerErrorStatus = 500;

// The service takes texts, integers, reals and objects of these.
ValueMap sendableFields(const ValueMap& fields) {
    // Values of other kinds are dropped silently. Nested objects are filtered in the same way, and
    // one that loses all its fields stays as an empty object.
    ValueMap kept;
    for (const auto& [name, field] : fields) {
        if (field.isMap())
            kept.emplace(name, sendableFields(field.asMap()));
        else if (field.isText() || field.kind() == Value::Kind::Int || field.kind() == Value::Kind::Double)
            kept.emplace(name, field);
    }
    return kept;
}

// Takes and gives a JSON array of events; gives "" for anything else.
std::string withServiceClock(std::string_view events, std::int64_t clockOffset) {
    rapidjson::Document document;
    if (document.Parse(events.data(), events.size()).HasParseError() || !document.IsArray())
        return {};
    for (rapidjson::Value& event : document.GetArray()) {
        // Stored times follow the device's clock and are corrected just before sending: with an
        // offset of 120, a client_ts of 1000 leaves as 880. An event without an unsigned 32-bit
        // client_ts passes through unchanged.
        if (event.IsObject() && event.HasMember("client_ts") && event["client_ts"].IsUint())
            event["client_ts"].SetInt64(event["client_ts"].GetInt64() - clockOffset);
    }
    rapidjson::StringBuffer buffer;
    rapidjson::Writer writer(buffer);
    document.Accept(writer);
    return buffer.GetString();
}

} // namespace

void GameAnalyticsRequestParams::initialize() {
    platform = CommonModuleUtils::getDevicePlatform();
    osVersion = CommonModuleUtils::getDeviceOSVersion();
    device = CommonModuleUtils::getDeviceModel();
    manufacturer = CommonModuleUtils::getDeviceManufacturer();
    // This only works out the number. GAstartSession() stores it, so reading the parameters
    // without starting a session uses up no number.
    sessionNumber = Value(engine::settings().getDouble(kSessionNumberKey) + 1).asInt();
}

// The order matters. A non-empty m_userId is what makes isStarted() true, and postEvent() drops
// everything before that; the parameters must be read before the init request and the session that
// use them. The reply comes later, so the session starts without waiting for it.
void GameAnalyticsHandler::initGA(const std::string& userId) {
    m_store.open(engine::files().writablePath() + kDatabaseFile);
    m_userId = userId;
    m_params.initialize();
    sendPostWebRequest(getJsonInitParams(), "init",
                       [this](const engine::HttpResponse& response) { initRequestCompleted(response); });
    GAstartSession();
}

// No new init request is made, so m_enabled and the clock offset carry over from the one in
// initGA().
void GameAnalyticsHandler::startSession() {
    if (!isStarted())
        return;
    m_params.initialize();
    GAstartSession();
}

void GameAnalyticsHandler::endSession() {
    // The current session is ended through its row in the store, as a copy, so m_session still
    // holds its old start time afterwards.
    checkAndSendPreviousSessionsData();
    // A straggling event must not reopen the session, or it would be ended a second time.
    m_session.startTime = 0;
}

void GameAnalyticsHandler::GAstartSession() {
    m_session = {UUIDGenerator::getUUID(), engine::epochSeconds(), m_params.sessionNumber};
    engine::settings().setInt(kSessionNumberKey, m_session.number);
    // Queuing this event creates the session's row together with its start time. That lets a later
    // run find and end the session if the app is killed before endSession().
    postEvent(gaEventType::User, m_session, {}, false);
}

void GameAnalyticsHandler::GAendSession(AnalyticsSession& session) {
    // A device clock that was set back gives no negative length: a start at 1000 and an end at 940
    // count as 0.
    const std::int64_t length = std::max<std::int64_t>(0, engine::epochSeconds() - session.startTime);
    // The end event is queued before the row is marked, so a row marked as ended already had its
    // "session_end" handed to the store.
    postEvent(gaEventType::SessionEnd, session, {{"length", length}}, false);
    m_store.markEnded(session.id);
    // The caller goes on to send this same object, and putBack() would store a start time left in
    // it, making the session look open again.
    session.startTime = 0;
}

// Sessions left open by an earlier run are closed here along with the current one. Closing happens
// even when nothing can be sent; the rows then wait for a later call.
void GameAnalyticsHandler::checkAndSendPreviousSessionsData() {
    const bool canSend = m_enabled && CommonModuleUtils::isConnectedToNetwork();
    for (AnalyticsSession& session : m_store.sessions()) {
        if (session.startTime != 0)
            GAendSession(session);
        if (canSend)
            postEventsWithSessionID(session);
    }
}

void GameAnalyticsHandler::postEventsWithSessionID(const AnalyticsSession& session) {
    const std::string events = m_store.take(session.id);
    // The corrected text goes into the request alone. The original is kept for putBack(), because
    // storing corrected times would subtract the offset again on the next attempt.
    std::string body = withServiceClock(events, m_clockOffset);
    if (body.empty()) {
        engine::log::error("{}: the events of session {} are unreadable", kDatabaseFile, session.id);
        return;
    }
    // The session and its events are captured by value, since the loop's session is gone by the
    // time the reply arrives and the row has been deleted. A status of 503 puts them back; 400
    // lets them go.
    sendPostWebRequest(std::move(body), "events", [this, session, events](const engine::HttpResponse& response) {
        // Events that the service has refused would only be refused again.
        if (response.status == 0 || response.status >= kFirstServerErrorStatus)
            m_store.putBack(session, events);
    });
}

void GameAnalyticsHandler::postBusinessEvent(const ValueMap& fields, bool sendNow) {
    postEvent(gaEventType::Business, m_session, fields, sendNow);
}

void GameAnalyticsHandler::postCustomEvent(const std::string& eventId, const std::string& value, bool sendNow) {
    postEvent(gaEventType::Design, m_session, {{"event_id", eventId}, {"value", Value(value).asDouble()}}, sendNow);
}

void GameAnalyticsHandler::postCustomEvent(const std::string& name, const ValueMap& parameters, bool sendNow) {
    // Dereferencing begin() below needs at least one parameter.
    if (parameters.empty())
        return;
    const auto& [key, value] = *parameters.begin();
    // For the name "finish" with {"level": "7", "world": "2"}, the event id is "finish:level" and
    // the value is 7.
    postCustomEvent(name + ":" + key, value.asString(), sendNow);
}

void GameAnalyticsHandler::postErrorEvent(const ValueMap& fields, bool sendNow) {
    postEvent(gaEventType::Error, m_session, fields, sendNow);
}

void GameAnalyticsHandler::postEvent(gaEventType type, const AnalyticsSession& session, const ValueMap& fields,
                                     bool sendNow) {
    if (!isStarted())
        return;
    const std::string event = buildEvent(type, session, fields);
    // The service expects an array even for one event. This path bypasses the store and passes no
    // reply handler; without a network the event is queued as if sendNow were false.
    if (sendNow && CommonModuleUtils::isConnectedToNetwork())
        sendPostWebRequest(withServiceClock("[" + event + "]", m_clockOffset), "events", {});
    else
        m_store.append(session, event);
}

std::string GameAnalyticsHandler::buildEvent(gaEventType type, const AnalyticsSession& session,
                                             const ValueMap& fields) const {
    // A vector keeps these members first and in this order. The category is looked up by the
    // enum's number, so gaEventType and m_GAEvents must change together.
    std::vector<std::pair<std::string, Value>> members{
        {"category", m_GAEvents.at(static_cast<std::size_t>(type))},
        {"user_id", m_userId},
        {"session_num", session.number},
        {"client_ts", engine::epochSeconds()},
        {"os_version", m_params.osVersion},
        {"sdk_version", kSdkVersion},
        {"session_id", session.id},
        {"platform", m_params.platform},
        {"v", kApiVersion},
        {"device", m_params.device},
        {"manufacturer", m_params.manufacturer},
    };
    ValueMap ownFields = sendableFields(fields);
    // The standard members win over the caller's: a field named "platform" is removed, which also
    // keeps names from appearing twice in the object.
    for (const auto& [name, value] : members)
        ownFields.erase(name);
    members.insert(members.end(), ownFields.begin(), ownFields.end());

    std::string event;
    for (const auto& [name, value] : members)
        event += (event.empty() ? "{" : ",") + toJson(name) + ":" + toJson(value);
    return event + "}";
}

std::string GameAnalyticsHandler::getJsonInitParams() const {
    return fmt::format(R"({{"platform": {}, "sdk_version": {}, "os_version": {}}})", toJson(m_params.platform),
                       toJson(kSdkVersion), toJson(m_params.osVersion));
}

void GameAnalyticsHandler::sendPostWebRequest(std::string body, std::string_view endpoint,
                                              engine::HttpClient::Callback onReply) {
    const auto setting = ConfigurationStorageHandler::getValueForKey;
    // The signature covers the exact bytes of the body, so it is computed before the body is moved
    // into the request, and nothing may alter the body afterwards.
    const std::string signature = AnalyticsUtils::sign(setting("GA_SECRET_KEY"), body);
    engine::http().send({.method = engine::HttpMethod::Post,
                         .url = fmt::format("{}{}/{}", setting("GA_BASE_URL"), setting("GA_KEY"), endpoint),
                         .headers = {"Content-Type: application/json", "Authorization: " + signature},
                         .body = std::move(body),
                         .replyBytes = engine::bounds::kServiceReplyBytes},
                        engine::whileAlive(this, [onReply = std::move(onReply)](const engine::HttpResponse& response) {
                            engine::invokeCopy(onReply, response);
                        }));
}

void GameAnalyticsHandler::initRequestCompleted(const engine::HttpResponse& response) {
    // After a failed init request the client stays as it was. At first that means not enabled, so
    // sessions are stored but not sent.
    if (!response.succeeded() || response.body.empty())
        return;
    // An unparsable reply is treated as an empty value.
    const Value reply = engine::parseJsonValue(response.body).value_or(Value());
    m_enabled = reply["enabled"].asBool();
    const std::int64_t serviceTime = reply["server_ts"].asInt64();
    if (!m_enabled || serviceTime <= 0)
        return;
    const std::int64_t offset = engine::epochSeconds() - serviceTime;
    // An offset of 120 seconds is kept, while 9 becomes 0. A device clock behind the service's
    // gives a negative difference and so 0 as well.
    m_clockOffset = offset >= kSmallestClockOffset ? offset : 0;
}

} // namespace zx
