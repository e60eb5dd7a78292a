/*
 * Keeps two stored settings for each level that waits for days: a start time and a count.
 * initialize and each kLevelUnlockNotification run the check, which sets up levels seen for the
 * first time, updates their counts and lists those that have just opened. Whether a level is open
 * is not stored but worked out from its count and unlockDays. On kLevelBackgroundNotifications, a
 * reminder is queued for the first active level that is still locked and has a reminder time.
 */
#include "services/unlocking/LevelUnlockHandler.h"

#include "core/common/AppEvents.h"
#include "core/common/CommonModuleUtils.h"
#include "core/localization/LocalizationHandler.h"
#include "engine/base/Clock.h"
#include "engine/files/Settings.h"
#include "services/notifications/LocalNotificationHandler.h"

namespace zx {
namespace {

using engine::settings;

constexpr int kNotificationTexts = 3;

// The start of a consecutive streak's first day, or of the last day that any other has counted.
std::string startKey(int id) {
    return fmt::format("LEVEL_UNLOCK_TIME_{}", id);
}

std::string countKey(int id) {
    return fmt::format("LEVEL_UNLOCK_DAYLEVEL_{}", id);
}

int daysCounted(int id) {
    return settings().getInt(countKey(id));
}

// 00:00:01 UTC of the day under way, whose midnight is already part of it.
std::int64_t startOfToday() {
    // At 200000 the division gives 2 whole days, so the result is 172801.
    return engine::epochSeconds() / kSecondsPerDay * kSecondsPerDay + 1;
}

void countFromToday(int id, int days) {
    settings().setInt64(startKey(id), startOfToday());
    settings().setInt(countKey(id), days);
}

void setupLevelUnlock(int id, bool restart) {
    if (restart || !settings().contains(startKey(id)))
        countFromToday(id, 1);
}

// Counted from the midnight before the stored start, so that a midnight begins its day here too. Negative when the
// clock has been set back.
int getDaysPassedSinceLastSavedTimeForLevel(int id) {
    const auto seconds = static_cast<double>(engine::epochSeconds() - (settings().getInt64(startKey(id)) - 1));
    // A cast alone would turn -0.5 into 0 and hide a clock set back by less than a day; floor
    // gives -1.
    return static_cast<int>(std::floor(seconds / kSecondsPerDay));
}

} // namespace

void LevelUnlockHandler::initialize() {
    m_subscriptions +=
        engine::listen(kLevelUnlockNotification, kDefaultPriority, [this] { checkAndUpdateLevelUnlockStatus(); });
    m_subscriptions +=
        engine::listen(kLevelBackgroundNotifications, kDefaultPriority, [this] { scheduleLocalNotification(); });
    checkAndUpdateLevelUnlockStatus();
}

void LevelUnlockHandler::checkAndUpdateLevelUnlockStatus() {
    // A level leaves the list when its row is gone or it is locked again, for example by a higher
    // unlockDays. This runs first, so a level that reopens below is not listed twice.
    std::erase_if(m_unlockedLevels, [this](int id) { return !m_rows.contains(id) || !isLevelUnlocked(id); });
    for (const auto& [id, level] : m_rows) {
        if (!level->hasDayStreak)
            continue;
        setupLevelUnlock(id, false);
        const bool wasLocked = !isLevelUnlocked(id);
        if (level->daysConsecutive)
            checkAndUpdateForConsecutiveDayStatus(id);
        else
            checkAndUpdateForNonConsecutiveDayStatus(id);
        if (wasLocked && isLevelUnlocked(id))
            m_unlockedLevels.push_back(id);
    }
    settings().flush();
}

bool LevelUnlockHandler::isLevelUnlocked(int id) const {
    return !m_rows.contains(id) || !m_rows.at(id)->hasDayStreak || getRemainingUnlockDaysForLevel(id) <= 0;
}

int LevelUnlockHandler::getRemainingUnlockDaysForLevel(int id) const {
    return m_rows.contains(id) ? m_rows.at(id)->unlockDays - daysCounted(id) : 0;
}

// The start stays fixed during a streak, so the day number shows whether a day was missed. With a
// start on day 10 and a count of 2, day 11 gives step 0 and no change, day 12 gives step 1 and a
// count of 3, and day 13 gives step 2 and a restart at 1.
void LevelUnlockHandler::checkAndUpdateForConsecutiveDayStatus(int id) const {
    const int dayOfStreak = getDaysPassedSinceLastSavedTimeForLevel(id) + 1;
    const int step = dayOfStreak - daysCounted(id);
    // An open level neither counts on nor restarts; only a clock set back changes its count.
    if (step < 0 || (step == 1 && !isLevelUnlocked(id)))
        settings().setInt(countKey(id), dayOfStreak);
    else if (step > 1 && !isLevelUnlocked(id))
        setupLevelUnlock(id, true);
}

// The start moves to each counted day, so gaps cost nothing: a count of 3 last raised on day 10
// becomes 4 on day 14, and a second visit that day finds 0 days passed.
void LevelUnlockHandler::checkAndUpdateForNonConsecutiveDayStatus(int id) const {
    const int days = getDaysPassedSinceLastSavedTimeForLevel(id);
    if (days < 0)
        setupLevelUnlock(id, true);
    else if (days > 0 && !isLevelUnlocked(id))
        countFromToday(id, daysCounted(id) + 1);
}

void LevelUnlockHandler::scheduleLocalNotification() const {
    for (const int id : m_activeIds) {
        const LevelConfigModel& level = *m_rows.at(id);
        if (!isLevelUnlocked(id) && level.unlockNotificationMinutes > 0) {
            const double delay = static_cast<double>(level.unlockNotificationMinutes) * kSecondsPerMinute;
            LocalNotificationHandler::registerLocalNotification("LevelUnlockNotification", getNotificationString(level),
                                                                delay, false);
            // One is enough: the key is the same for every level, so another would replace this
            // one.
            return;
        }
    }
}

std::string LevelUnlockHandler::getNotificationString(const LevelConfigModel& level) const {
    return localized(fmt::format("LEVEL_CONFIG_NOTIFICATION_{}", engine::randomInt(1, kNotificationTexts)),
                     std::to_string(getRemainingUnlockDaysForLevel(level.levelId)),
                     level.daysConsecutive ? " in a row " : " ", level.levelName);
}

} // namespace zx
