/*
 * Reads the wall clock for the jackpots and sums up the chance of a made-up win by a given minute.
 */
#include "features/jackpot/JackpotUtils.h"

#include "engine/base/Clock.h"

#include <cmath>

namespace zx::JackpotUtils {

double getCurrentTimeInSeconds() {
    return static_cast<double>(engine::epochSeconds());
}

float getDistributionValueForMinute(float probability, int minute) {
    float sum = 0.0f;
    for (int earlier = 0; earlier < minute; ++earlier) {
        const auto next = static_cast<float>(sum + std::pow(static_cast<double>(probability), earlier + 2.0));
        if (next == sum)
            break; // the later terms are smaller still
        sum = next;
    }
    // With a probability of 0.5 and minute 2, the loop adds 0.25 and 0.125, which gives 0.875.
    return probability + sum;
}

} // namespace zx::JackpotUtils
