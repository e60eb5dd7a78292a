#pragma once

#include "engine/base/Subscription.h"
#include "services/catalogue/LevelConfigModel.h"

namespace zx {

// Counts the UTC days on which the game is opened, for the levels that wait for a number of them, and reminds the
// player of the next. The day on which a level is first seen is its first.
class LevelUnlockHandler {
public:
    // Both are the catalogue's own, and change with it.
    LevelUnlockHandler(const LevelRows& rows, const std::vector<int>& activeIds)
        : m_rows(rows), m_activeIds(activeIds) {}

    // Counts today, and from now on each return to the foreground.
    void initialize();
    void checkAndUpdateLevelUnlockStatus();

    // True also for a level that asks for no days.
    bool isLevelUnlocked(int id) const;
    int getRemainingUnlockDaysForLevel(int id) const;

    // The levels that have opened since the list was cleared, in the order in which they did.
    const std::vector<int>& getUnlockedLevels() const { return m_unlockedLevels; }
    void clearUnlockedLevels() { m_unlockedLevels.clear(); }

private:
    void checkAndUpdateForConsecutiveDayStatus(int id) const;
    void checkAndUpdateForNonConsecutiveDayStatus(int id) const;
    void scheduleLocalNotification() const;
    std::string getNotificationString(const LevelConfigModel& level) const;

    const LevelRows& m_rows;
    const std::vector<int>& m_activeIds;
    std::vector<int> m_unlockedLevels;
    engine::Subscriptions m_subscriptions;
};

} // namespace zx
