#pragma once

#include "core/common/Singleton.h"
#include "core/config/RemoteClass.h"
#include "features/dailybonus/ConsecutiveDayBonusModel.h"

#include <optional>

namespace engine {
class Node;
}

namespace zx {

// The login bonus: a reward for each of seven UTC days in a row. A missed day, or the seventh, starts the week again.
class ConsecutiveXDayBonusHandler : public Singleton<ConsecutiveXDayBonusHandler> {
public:
    static constexpr int kNothingDue = -1;

    static void initialize();

    // Calls back once: when today's bonus has been collected, or at once with 0 coins when there is none to show.
    static void showConsecutiveDayBonus(engine::Node* parent, ConsecutiveDayCallback done);

    // From 0 to 6, or kNothingDue.
    static int getCurrentDayIndex();
    // The index that a visit tomorrow would find.
    static int getExpectedBonusDay();
    // Seconds until a whole day has passed since the last collection.
    static std::int64_t getRemainingBonusTime();

private:
    void setupNotificationStrings();
    void parseBonusConfig(const engine::ValueList& rows);
    // Nothing, with a logged error, when a day is missing.
    std::optional<ConsecutiveDays> getWeek() const;
    void scheduleLocalNotification() const;

    RemoteClass m_remote{"M_ConsecutiveXDayBonus", "ModuleConsecutiveDayBonus/ConsecutiveDayConfig.plist"};
    // By day number.
    std::map<int, ConsecutiveDayBonusModel> m_days;
    // By day index.
    std::map<int, std::string> m_notificationTexts;
};

} // namespace zx
