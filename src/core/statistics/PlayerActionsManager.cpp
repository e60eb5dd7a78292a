/*
 * Gathers spins, time, bets and wins per level in the settings, and posts them to analytics in one
 * go. The addTo methods only raise stored counters, so the figures outlast a restart.
 * logUserActions then walks the levels, posts each counter that is not zero, and resets it, so the
 * next report holds only what came after.
 */
#include "core/statistics/PlayerActionsManager.h"

#include "core/analytics/AnalyticsHandler.h"
#include "core/statistics/VersionFlag.h"
#include "engine/files/Settings.h"

#include <fmt/format.h>

namespace zx {
namespace {

using engine::settings;

// Each is the name of an event, and the start of its counters' keys.
constexpr char kSpins[] = "Spins";
constexpr char kTimeSpent[] = "TimeSpent";
constexpr char kTotalBet[] = "TotalBet";
constexpr char kTotalWin[] = "TotalWin";
constexpr char kFirstRunSpins[] = "FirstRunNoOfSpins";

// The counter kSpins at level 3 is stored under "Spins_3". Changing this form, or one of the names
// above, would leave counts already stored unread.
std::string keyOf(std::string_view counter, int level) {
    return fmt::format("{}_{}", counter, level);
}

std::int64_t storedSeconds(int level) {
    return engine::Value(settings().getDouble(keyOf(kTimeSpent, level))).asInt64();
}

std::int64_t storedTotal(std::string_view counter, int level) {
    return engine::Value(settings().getString(keyOf(counter, level))).asInt64();
}

void addToTotal(std::string_view counter, std::int64_t amount, int level) {
    // Totals are kept as decimal text: a stored "1500" and an amount of 250 make "1750".
    settings().setString(keyOf(counter, level), std::to_string(storedTotal(counter, level) + amount));
}

void post(const char* event, int level, std::int64_t value, bool sendNow = false) {
    // The level goes into the parameter's name, not its value: 12 spins at level 3 are sent as the
    // event "Spins" with "Level3" set to "12".
    const AnalyticsParameters parameters{{fmt::format("Level{}", level), std::to_string(value)}};
    AnalyticsHandler::postCustomEvent(event, parameters, sendNow);
}

void reportLevel(int level, bool isFirstReport) {
    // A counter at zero posts nothing, so levels that were not played since the last report cause
    // no events.
    if (const int spins = settings().getInt(keyOf(kSpins, level))) {
        post(kSpins, level, spins);
        settings().setInt(keyOf(kSpins, level), 0);
        // Uses the local copy, since the stored count has just been reset. This is the one event
        // here that asks to be sent at once.
        if (isFirstReport)
            post(kFirstRunSpins, level, spins, true);
    }
    if (const std::int64_t seconds = storedSeconds(level)) {
        post(kTimeSpent, level, seconds);
        settings().setDouble(keyOf(kTimeSpent, level), 0);
    }
    for (const char* counter : {kTotalBet, kTotalWin}) {
        if (const std::int64_t total = storedTotal(counter, level)) {
            post(counter, level, total);
            settings().setString(keyOf(counter, level), "");
        }
    }
}

} // namespace

void PlayerActionsManager::addToUserSpinCount(int level) {
    const std::string key = keyOf(kSpins, level);
    settings().setInt(key, settings().getInt(key) + 1);
}

void PlayerActionsManager::addToTimeSpentInLevel(std::int64_t seconds, int level) {
    settings().setDouble(keyOf(kTimeSpent, level), static_cast<double>(storedSeconds(level) + seconds));
}

void PlayerActionsManager::addToBetAmount(std::int64_t amount, int level) {
    addToTotal(kTotalBet, amount, level);
}

void PlayerActionsManager::addToWinAmount(std::int64_t amount, int level) {
    addToTotal(kTotalWin, amount, level);
}

void PlayerActionsManager::logUserActions() {
    // Taken once, before the loop, so that all levels of this report get the same answer.
    const bool isFirstReport = VersionFlag::take(kFirstRunSpins);
    // With no level count supplied, the loop does not run: the counters stay stored for a later
    // report, but the session is still ended.
    const int levelCount = m_levelCount ? m_levelCount() : 0;
    for (int level = 0; level < levelCount; ++level)
        reportLevel(level, isFirstReport);
    // Comes last, so that the events above are posted while the session is still open.
    AnalyticsHandler::endGameAnalyticsSession();
}

} // namespace zx
