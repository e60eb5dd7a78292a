/*
 * Keeps reminders in a queue in memory and passes them to the device as messages over the bridge.
 * The register event drops what is already due and sends the rest. The cancel event clears the
 * device but leaves the queue alone, so a later hand-over sends the remaining reminders again with
 * less time left.
 */
#include "services/notifications/LocalNotificationHandler.h"

#include "core/common/AppEvents.h"
#include "core/common/CommonModuleUtils.h"
#include "engine/base/Clock.h"
#include "engine/bridge/Bridge.h"

namespace zx {
namespace {

constexpr std::string_view kJavaClass = "com/zunovexa/localnotification/ModuleLocalNotification";
constexpr std::string_view kReceiver = "ndk-receiver-module-LocalNotification";
// After the listeners that queue a last reminder.
constexpr int kHandOverPriority = 5;

// A delay of 600 stamped at 1000 and read at 1240 leaves 600 - 240 = 360 seconds. The result is 0
// or less once the reminder is due.
double secondsLeft(const LocalNotificationModel& reminder) {
    return reminder.delay - static_cast<double>(engine::epochSeconds() - reminder.timeStamp);
}

} // namespace

LocalNotificationHandler::LocalNotificationHandler() {
    m_subscriptions += engine::listen(kLocalNotificationCancel, kDefaultPriority, cancelAllLocalNotifications);
    m_subscriptions +=
        engine::listen(kLocalNotificationRegister, kHandOverPriority, registerLocalNotificationsOnDevice);
}

void LocalNotificationHandler::initialize() {
    // Creates the instance, whose constructor subscribes to both events.
    getInstance();
    CommonModuleUtils::setupJavaModule(kJavaClass, "initialize", true);
    cancelAllLocalNotifications();
}

void LocalNotificationHandler::registerLocalNotification(std::string key, std::string bodyText, double delaySeconds,
                                                         bool shouldLoop) {
    // Has to come before the push, which moves the key away. It also keeps the queue to one
    // reminder for each key.
    cancelNotification(key);
    getInstance()->m_queue.push_back(
        {std::move(key), std::move(bodyText), engine::epochSeconds(), delaySeconds, shouldLoop});
}

void LocalNotificationHandler::cancelNotification(std::string_view key) {
    getInstance()->removeNotificationModelForKey(key);
}

void LocalNotificationHandler::registerLocalNotificationsOnDevice() {
    // Removes due reminders from the queue itself and not just from this message.
    getInstance()->filterExpiredNotifications();
    engine::ValueList notifications;
    for (const LocalNotificationModel& reminder : getQueue()) {
        notifications.emplace_back(engine::ValueMap{{"NOTIFICATION_KEY", reminder.key},
                                                    {"NOTIFICATION_BODY", reminder.bodyText},
                                                    {"NOTIFICATION_DELAY", secondsLeft(reminder)},
                                                    {"NOTIFICATION_SHOULD_LOOP", reminder.shouldLoop}});
    }
    // With no reminder left to wait for, no message goes out.
    if (!notifications.empty())
        engine::bridge().send(kReceiver, "registerNotifications", {{"notifications", std::move(notifications)}});
}

void LocalNotificationHandler::cancelAllLocalNotifications() {
    engine::bridge().send(kReceiver, "cancelAllLocalNotifications");
}

void LocalNotificationHandler::removeNotificationModelForKey(std::string_view key) {
    std::erase_if(m_queue, [key](const LocalNotificationModel& reminder) { return reminder.key == key; });
}

void LocalNotificationHandler::filterExpiredNotifications() {
    std::erase_if(m_queue, [](const LocalNotificationModel& reminder) { return secondsLeft(reminder) <= 0; });
}

} // namespace zx
