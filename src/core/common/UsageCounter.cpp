/*
 * Keeps one count in memory for the session and one in the settings store for the day.
 */
#include "core/common/UsageCounter.h"

#include "core/common/CommonModuleUtils.h"
#include "engine/files/Settings.h"

namespace zx {

int UsageCounter::dayCount() const {
    return engine::settings().getInt(dayKey());
}

bool UsageCounter::isWithin(int limitPerSession, int limitPerDay) const {
    return isBelowLimit(m_sessionCount, limitPerSession) && isBelowLimit(dayCount(), limitPerDay);
}

void UsageCounter::record() {
    ++m_sessionCount;
    engine::settings().setInt(dayKey(), dayCount() + 1);
    engine::settings().flush();
}

// Built anew on each call, so a new date starts a new entry and the earlier day's stays stored.
std::string UsageCounter::dayKey() const {
    return m_dayKeyPrefix + CommonModuleUtils::getCurrentDateString();
}

} // namespace zx
