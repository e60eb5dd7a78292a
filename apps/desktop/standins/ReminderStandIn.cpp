/*
 * Records the reminders that the game asks for instead of raising them. Scheduling logs each one
 * and stores their keys as one text, which cancelling clears. The game gets no reply to either.
 */
#include "host/StandIn.h"

namespace host {
namespace {

// The phone's scheduled notifications. None is ever shown: they are logged, and kept as the state "scheduled".
class ReminderStandIn : public StandIn {
public:
    explicit ReminderStandIn(Host& host)
        : StandIn(host, "reminders", "ndk-receiver-module-LocalNotification",
                  "com/zunovexa/localnotification/ModuleLocalNotification") {
        on("registerNotifications", [this](const engine::Value& message) { schedule(message["notifications"]); });
        on("cancelAllLocalNotifications", [this](const engine::Value&) {
            note("cancelled every reminder");
            setState("scheduled", "");
        });
    }

private:
    // Replaces the earlier keys and does not add to them: after a call with "daily" and then one
    // with "bonus", the state holds only "bonus".
    void schedule(const engine::Value& reminders) {
        std::vector<std::string> names;
        for (const engine::Value& reminder : reminders.asList()) {
            names.push_back(reminder["NOTIFICATION_KEY"].asString());
            // names.back() is the key pushed just above.
            note(fmt::format("scheduled {} in {} s{}: {}", names.back(), reminder["NOTIFICATION_DELAY"].asInt64(),
                             reminder["NOTIFICATION_SHOULD_LOOP"].asBool() ? ", repeating" : "",
                             reminder["NOTIFICATION_BODY"].asString()));
        }
        setState("scheduled", fmt::to_string(fmt::join(names, ",")));
    }
};

const StandInRegistration<ReminderStandIn> registration;

} // namespace
} // namespace host
