/*
 * Works out the value at which a simulated jackpot is won. The value climbs from the minimum to
 * the maximum in equal steps, one a minute, and a single random draw decides in which minute the
 * climb stops.
 */
#include "slotengine/jackpot/JackpotSimulator.h"

#include "slotengine/jackpot/JackpotParser.h"
#include "slotengine/jackpot/JackpotUtils.h"
#include "slotengine/spin/RandomNumberGenerator.h"

namespace zx {

JackpotSimulator::JackpotSimulator(const std::string& path) {
    // On null the empty default model stays, so the getters can dereference m_model without a
    // check.
    if (auto model = JackpotParser::loadJackpotModel(path, 0))
        m_model = std::move(model);
}

std::int64_t JackpotSimulator::simulateJackpot() const {
    if (m_model->timeupMinutes <= 0)
        return 0;

    const auto growth = static_cast<double>(getMaxJackpotValue() - getMinJackpotValue());
    const auto step = static_cast<float>(growth / m_model->timeupMinutes);
    const auto draw = static_cast<float>(RandomNumberGenerator::getRandomNumber(0.0, 1.0));

    double atMinuteStart = 0.0;
    auto atMinuteEnd = static_cast<double>(getMinJackpotValue());
    for (int minute = 0; minute < m_model->timeupMinutes; ++minute) {
        atMinuteStart = atMinuteEnd;
        atMinuteEnd += step;
        if (draw <= JackpotUtils::getDistributionValueForMinute(m_model->fakePlayerWinProbability, minute))
            break;
    }
    // With 100 to 200 over 10 minutes the step is 10: stopping in minute 3 gives 135, and a draw
    // above every minute's chance ends in the last one, at 195.
    return static_cast<std::int64_t>(atMinuteStart + (atMinuteEnd - atMinuteStart) * 0.5);
}

} // namespace zx
