#pragma once

#include <string>

namespace zx {

inline constexpr int kNoLimit = -1;

// Whether there is room for one more. A limit of 0 allows none.
constexpr bool isBelowLimit(int count, int limit) {
    return limit == kNoLimit || count < limit;
}

// Counts how often something is shown or used: in this session, and on this UTC day across restarts.
class UsageCounter {
public:
    // A day's count is stored under this prefix followed by the date.
    explicit UsageCounter(std::string dayKeyPrefix) : m_dayKeyPrefix(std::move(dayKeyPrefix)) {}

    int sessionCount() const { return m_sessionCount; }
    int dayCount() const;
    bool isWithin(int limitPerSession, int limitPerDay) const;

    // Counts one more in both, and flushes the settings store.
    void record();
    void startSession() { m_sessionCount = 0; }

private:
    std::string dayKey() const;

    std::string m_dayKeyPrefix;
    int m_sessionCount = 0;
};

} // namespace zx
