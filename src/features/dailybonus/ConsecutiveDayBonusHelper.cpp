/*
 * Keeps the login streak in the settings as two values, the time of the last collection and the
 * index of the day after it, written together and flushed at once.
 */
#include "features/dailybonus/ConsecutiveDayBonusHelper.h"

#include "engine/base/Clock.h"
#include "engine/files/Settings.h"
#include "features/dailybonus/ConsecutiveDayBonusModel.h"

namespace zx::ConsecutiveDayBonusHelper {
namespace {

constexpr std::string_view kLoginTimeKey = "ConsecutiveDayBonusLoginTimeKey";
constexpr std::string_view kDayKey = "ConsecutiveDayBonusDayKey";

} // namespace

void saveLoginTime(int nextDayIndex) {
    engine::settings().setInt64(kLoginTimeKey, engine::epochSeconds());
    engine::settings().setInt(kDayKey, nextDayIndex);
    engine::settings().flush();
}

std::int64_t getLoginTime() {
    return engine::settings().getInt64(kLoginTimeKey);
}

int getNextDayIndex() {
    const int index = engine::settings().getInt(kDayKey);
    // After the seventh day the stored index is 7, which is out of range and reads as 0, so the
    // week starts again. A negative value does the same.
    return index >= 0 && index < kConsecutiveDayCount ? index : 0;
}

} // namespace zx::ConsecutiveDayBonusHelper
