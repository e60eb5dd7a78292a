#pragma once

namespace zx::JackpotUtils {

// The wall clock, in whole seconds.
double getCurrentTimeInSeconds();

// The chance that a made-up player has won by that minute of a period: p + p^2 + ... + p^(minute + 1).
float getDistributionValueForMinute(float probability, int minute);

} // namespace zx::JackpotUtils
