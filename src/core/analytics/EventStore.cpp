/*
 * Keeps unsent analytics events in SQLite, grouped by session, so that they survive a restart.
 * append() collects events, markEnded() flags a session as closed, take() removes a session's
 * events for sending, and putBack() restores them when sending fails. The caller decides when a
 * session is ended and sent.
 */
#include "core/analytics/EventStore.h"

#include "engine/base/Value.h"
#include "engine/files/JsonValue.h"

#include <fmt/format.h>

namespace zx {
namespace {

using Rows = std::vector<engine::Database::Row>;

// The primary key matters beyond lookup: a second insert for the same session fails, and append()
// and putBack() take that failure to mean that the row exists.
constexpr const char* kSchema = "create table if not exists events(session_id text primary key,client_ts integer,"
                                "session_number integer,events_json text)";

// The events go in as raw text, so they must already be a JSON array; the session id is quoted
// here.
std::string initiateEventRootObject(const std::string& sessionId, std::string_view events) {
    return fmt::format(R"({{"client_ts_offset":0,"enabled":true,"session_id":{},"event_queue":{}}})",
                       engine::toJson(sessionId), events);
}

} // namespace

bool EventStore::open(const std::string& path) {
    return m_database.open(path, kSchema);
}

std::vector<AnalyticsSession> EventStore::sessions() {
    std::vector<AnalyticsSession> result;
    const auto rows = m_database.query("select session_id, client_ts, session_number from events order by rowid");
    for (const engine::Database::Row& row : rows.value_or(Rows()))
        result.push_back({row[0], engine::Value(row[1]).asInt64(), engine::Value(row[2]).asInt()});
    return result;
}

bool EventStore::insert(const AnalyticsSession& session, std::string_view events) {
    return m_database.execute("insert into events values (?, ?, ?, ?)",
                              {session.id, std::to_string(session.startTime), std::to_string(session.number),
                               initiateEventRootObject(session.id, events)});
}

// The first event of a session creates its row with a one-element array. For later ones the insert
// fails, and '[#]' addresses the place just past the array's last element. json(?) makes SQLite
// add the event as an object and not as a quoted string.
void EventStore::append(const AnalyticsSession& session, std::string_view event) {
    if (insert(session, fmt::format("[{}]", event)))
        return;
    m_database.execute(
        "update events set events_json = json_insert(events_json, '$.event_queue[#]', json(?)) where session_id = ?",
        {event, session.id});
}

void EventStore::markEnded(const std::string& sessionId) {
    m_database.execute("update events set client_ts = 0 where session_id = ?", {sessionId});
}

// The events have to be read before the delete, which removes their only stored copy.
std::string EventStore::take(const std::string& sessionId) {
    const auto rows = m_database.query(
        "select json_extract(events_json, '$.event_queue') from events where session_id = ?", {sessionId});
    // Events whose row stays must not leave, or they would be sent again.
    const bool deleted = m_database.execute("delete from events where session_id = ?", {sessionId});
    return deleted && rows && !rows->empty() ? rows->front().front() : std::string();
}

void EventStore::putBack(const AnalyticsSession& session, std::string_view events) {
    if (insert(session, events))
        return;
    // The session has gained a new row while the request was under way.
    for (const auto& row : m_database.query("select value from json_each(?)", {events}).value_or(Rows()))
        append(session, row.front());
}

} // namespace zx
