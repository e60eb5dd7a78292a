/*
 * Keeps the backend's row for one ad type and answers from it, the install time and the running
 * counts.
 */
#include "monetisation/ads/AdsLimit.h"

#include "core/common/CommonModule.h"
#include "core/common/CommonModuleUtils.h"
#include "engine/base/Clock.h"

namespace zx {

void AdsLimit::configure(const engine::ValueList& rows) {
    for (const engine::Value& row : rows)
        if (row["Type"].asString() == m_type)
            m_model = {row["DaysWait"].asInt(), row["LimitSession"].asInt(), row["LimitDay"].asInt()};
}

bool AdsLimit::hasWaitPassed() const {
    const std::int64_t secondsInstalled = engine::epochSeconds() - CommonModule::getInstance()->getGameInstallTime();
    // With daysWait 2, the wait has passed from exactly 2 * kSecondsPerDay seconds after install.
    // The 64-bit factor keeps a large daysWait from overflowing.
    return m_model && secondsInstalled >= std::int64_t{m_model->daysWait} * kSecondsPerDay;
}

bool AdsLimit::allowsAnother() const {
    return m_model && m_shows.sessionCount() < m_model->limitSession && m_shows.dayCount() < m_model->limitDay;
}

} // namespace zx
