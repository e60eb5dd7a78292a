#pragma once

#include <string_view>

namespace zx::JackpotUtils {

// The wall clock, in whole seconds.
double getCurrentTimeInSeconds();

// Such a time in the settings store. One that is no number reads as absent.
double getStoredTime(std::string_view key, double fallback);
void storeTime(std::string_view key, double time);

// The chance that a made-up player has won by that minute of a period: p + p^2 + ... + p^(minute + 1).
float getDistributionValueForMinute(float probability, int minute);

} // namespace zx::JackpotUtils
