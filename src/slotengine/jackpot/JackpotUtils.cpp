/*
 * Reads the clock, keeps times as text in the settings store, and sums the chance that a jackpot
 * has been won by a given minute.
 */
#include "slotengine/jackpot/JackpotUtils.h"

#include "engine/base/Clock.h"
#include "engine/files/Settings.h"

#include <charconv>
#include <cmath>
#include <fmt/core.h>

namespace zx::JackpotUtils {

double getCurrentTimeInSeconds() {
    return static_cast<double>(engine::epochSeconds());
}

double getStoredTime(std::string_view key, double fallback) {
    const std::string text = engine::settings().getString(key);
    std::uint32_t seconds = 0;
    // Parsing stops at the first non-digit, so a stored "12.000000" reads as 12. Empty text, a
    // minus sign or a number beyond 32 bits gives the fallback.
    const bool isNumber = std::from_chars(text.data(), text.data() + text.size(), seconds).ec == std::errc();
    return isNumber ? seconds : fallback;
}

void storeTime(std::string_view key, double time) {
    engine::settings().setString(key, fmt::format("{:.6f}", time));
}

float getDistributionValueForMinute(float probability, int minute) {
    float sum = 0.0f;
    for (int earlier = 0; earlier < minute; ++earlier) {
        // For 0.5 and minute 2 this adds 0.25 and 0.125, and the result is 0.875.
        const auto next = static_cast<float>(sum + std::pow(static_cast<double>(probability), earlier + 2.0));
        if (next == sum)
            break; // the later terms are smaller still
        sum = next;
    }
    return probability + sum;
}

} // namespace zx::JackpotUtils
