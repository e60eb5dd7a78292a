#pragma once

#include "backend/Message.h"

#include <deque>

namespace backend {

// The two analytics endpoints. It checks signatures with OpenSSL, and so independently of the game's own hash.
class AnalyticsService {
public:
    AnalyticsService(std::string gameKey, std::string secretKey)
        : m_gameKey(std::move(gameKey)), m_secretKey(std::move(secretKey)) {}

    // `resource` is "<game key>/init" or "<game key>/events".
    Reply handle(const Request& request, std::string_view resource);

    // The latest events that were accepted, oldest first.
    engine::ValueList events() const { return {m_events.begin(), m_events.end()}; }
    // What "init" answers: whether the client may send, and how far the service's clock is behind the device's.
    void configure(bool enabled, int secondsBehind);

private:
    Reply accept(const engine::Value& events);

    std::string m_gameKey;
    std::string m_secretKey;
    std::deque<engine::Value> m_events;
    bool m_enabled = true;
    int m_secondsBehind = 0;
};

} // namespace backend
