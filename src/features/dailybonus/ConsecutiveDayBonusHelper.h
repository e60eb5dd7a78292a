#pragma once

#include <cstdint>

// The stored streak.
namespace zx::ConsecutiveDayBonusHelper {

// Records a collection, now. The index is from 1 to 7, which means that the week is complete.
void saveLoginTime(int nextDayIndex);

// Epoch seconds of the last collection; 0 before the first.
std::int64_t getLoginTime();
// From 0 to 6: the day that follows the last collection.
int getNextDayIndex();

} // namespace zx::ConsecutiveDayBonusHelper
