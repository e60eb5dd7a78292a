/*
 * Registers reminders, sends the app to the background and reads what the device was given. The
 * queue stays with the handler, so each trip hands over the same reminders with less time left.
 */
#include "core/common/AppEvents.h"
#include "services/notifications/LocalNotificationHandler.h"
#include "support/BackendTest.h"

namespace zx {
namespace {

class LocalNotificationTest : public testing_support::BackendTest {
protected:
    LocalNotificationTest() { LocalNotificationHandler::initialize(); }

    // "key:seconds" for each reminder that a trip to the background gives the device.
    std::string handOver() {
        // Drops what earlier trips sent, so the last message found below belongs to this one.
        phone().messages.clear();
        engine::dispatch(kLocalNotificationRegister);
        const engine::ValueList messages = phone().sent("registerNotifications");
        if (messages.empty())
            return "no message";
        std::string text;
        for (const engine::Value& entry : messages.back()["notifications"].asList())
            text += fmt::format("{}:{} ", entry["NOTIFICATION_KEY"].asString(), entry["NOTIFICATION_DELAY"].asInt());
        return text;
    }
};

TEST_F(LocalNotificationTest, AKeyHoldsOneReminder) {
    LocalNotificationHandler::registerLocalNotification("A", "text", 1000, false);
    LocalNotificationHandler::registerLocalNotification("B", "text", 500, false);
    LocalNotificationHandler::registerLocalNotification("C", "text", 500, false);
    LocalNotificationHandler::registerLocalNotification("A", "text", 2000, false);
    LocalNotificationHandler::cancelNotification("C");
    // Registering "A" again replaces its first entry and moves it behind "B".
    EXPECT_EQ(handOver(), "B:500 A:2000 ");
}

TEST_F(LocalNotificationTest, EachHandOverGivesTheTimeThatIsLeft) {
    LocalNotificationHandler::registerLocalNotification("daily", "text", 60, true);
    advanceClock(20);
    EXPECT_EQ(handOver(), "daily:40 ");

    // On the way back the device's reminders are cancelled, but the queue is kept for the next
    // trip.
    engine::dispatch(kLocalNotificationCancel);
    EXPECT_EQ(phone().sent("cancelAllLocalNotifications").size(), 1u);
    advanceClock(39);
    // Time runs on from the registration: 60 - 20 - 39 = 1.
    EXPECT_EQ(handOver(), "daily:1 ");
    advanceClock(1);
    // With no time left the reminder is not handed over, although it was registered as a looping
    // one.
    EXPECT_EQ(handOver(), "no message");
}

} // namespace
} // namespace zx
