#pragma once

#include "engine/files/Database.h"

#include <cstdint>

namespace zx {

struct AnalyticsSession {
    std::string id;
    // Epoch seconds while the session is open; 0 once its "session_end" is queued.
    std::int64_t startTime = 0;
    int number = 0;
};

// The analytics events that wait to be sent: an SQLite row for each session, whose JSON document holds its events.
// Without a database, everything here quietly does nothing.
class EventStore {
public:
    bool open(const std::string& path);

    // Oldest first.
    std::vector<AnalyticsSession> sessions();
    // `event` is a JSON object. The session's row is made if need be.
    void append(const AnalyticsSession& session, std::string_view event);
    void markEnded(const std::string& sessionId);

    // Deletes the session's row, and gives its events as a JSON array; "" when the row is unreadable.
    std::string take(const std::string& sessionId);
    // Undoes take() for an ended session.
    void putBack(const AnalyticsSession& session, std::string_view events);

private:
    bool insert(const AnalyticsSession& session, std::string_view events);

    engine::Database m_database;
};

} // namespace zx
