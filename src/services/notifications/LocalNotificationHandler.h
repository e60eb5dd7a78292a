#pragma once

#include "core/common/Singleton.h"
#include "engine/base/Subscription.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zx {

// One reminder. It is due `delay` seconds after its time stamp.
struct LocalNotificationModel {
    std::string key;
    std::string bodyText;
    std::int64_t timeStamp = 0;
    double delay = 0;
    bool shouldLoop = false;
};

// The queue of reminders, one to a key. The device is given them when the app leaves the foreground, and told to forget
// them when it returns, so that none fires during play. The queue itself lasts as long as the process.
class LocalNotificationHandler : public Singleton<LocalNotificationHandler> {
public:
    LocalNotificationHandler();

    // Starts the device's module, and cancels what an earlier run left there.
    static void initialize();

    // The queue. Neither reaches the device before the next hand-over.
    // Takes the place of any reminder with that key. The text is shown as it is.
    static void registerLocalNotification(std::string key, std::string bodyText, double delaySeconds, bool shouldLoop);
    static void cancelNotification(std::string_view key);
    static const std::vector<LocalNotificationModel>& getQueue() { return getInstance()->m_queue; }

    // The device
    // Hands over what is not yet due, each with the time that it has left.
    static void registerLocalNotificationsOnDevice();
    static void cancelAllLocalNotifications();

private:
    void removeNotificationModelForKey(std::string_view key);
    void filterExpiredNotifications();

    std::vector<LocalNotificationModel> m_queue;
    engine::Subscriptions m_subscriptions;
};

} // namespace zx
