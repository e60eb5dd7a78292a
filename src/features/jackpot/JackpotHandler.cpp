/*
 * Keeps one level's jackpot growing over a fixed period and has invented players win it. The
 * stored start time is the only lasting state; value and remaining time are computed from it and
 * the clock, so moving the start moves both. While the game runs, checkWinStatus may schedule or
 * force a win, which restarts the period and then announces the amount. After an absence, catchUp
 * either restarts the period silently or shifts the start to reflect the time away.
 */
#include "features/jackpot/JackpotHandler.h"

#include "core/common/CommonModuleUtils.h"
#include "engine/base/Clock.h"
#include "engine/files/Settings.h"
#include "slotengine/jackpot/JackpotUtils.h"
#include "slotengine/spin/RandomNumberGenerator.h"

#include <fmt/core.h>

namespace zx {
namespace {

constexpr std::string_view kFakeWinTimer = "processFakePlayerWin";
constexpr std::string_view kLastMinuteTimer = "shouldScheduleForFakePlayerWin";
constexpr int kHeadStartsPerPeriod = 100;
constexpr int kFirstPlayerNumber = 200'000;
constexpr int kLastPlayerNumber = 1'000'000;

float drawChance() {
    return NumberUtils::getRandomNumber(0.0f, 1.0f);
}

} // namespace

// In single precision, and in this order: the payout depends on it.
std::int64_t JackpotHandler::getCurrentJackpotValue() const {
    const JackpotModel& model = *m_model;
    // Growth per second: from 1,000 to 7,000 in 10 minutes is 6,000 / 600 = 10, so after 120
    // seconds the value is 2,200. The limits below hold it at the maximum when the period is
    // overdue, and at the minimum when the clock was set back behind the start.
    const float rate = static_cast<float>(model.maxJackpotValue - model.minJackpotValue) /
                       static_cast<float>(model.timeupMinutes * kSecondsPerMinute);
    const double value = static_cast<float>(model.minJackpotValue) + static_cast<float>(getJackpotTimeSpent()) * rate;
    const double capped = std::min(value, static_cast<double>(model.maxJackpotValue));
    return static_cast<std::int64_t>(std::max(capped, static_cast<double>(model.minJackpotValue)));
}

std::string JackpotHandler::startTimeKey() const {
    return fmt::format("JACKPOT_START_TIME_KEY_PREFIX_{}", m_model->levelId);
}

// Gives 0 when nothing is stored, which catchUp takes as a jackpot that never started.
double JackpotHandler::getJackpotStartTime() const {
    return JackpotUtils::getStoredTime(startTimeKey(), 0);
}

void JackpotHandler::setJackpotStartTime(double start, bool flush) {
    JackpotUtils::storeTime(startTimeKey(), start);
    if (flush)
        engine::settings().flush();
}

std::int64_t JackpotHandler::getJackpotTimeSpent() const {
    return static_cast<std::int64_t>(JackpotUtils::getCurrentTimeInSeconds() - getJackpotStartTime());
}

// Widened before multiplying. The result turns negative once the period is over, so callers have
// to allow for that.
std::int64_t JackpotHandler::getJackpotRemainingTime() const {
    return std::int64_t{m_model->timeupMinutes} * kSecondsPerMinute - getJackpotTimeSpent();
}

bool JackpotHandler::isInLastMinute() const {
    return !isJackpotValidForCurrentTime(kSecondsPerMinute);
}

// Unless told to start now, about half the restarts begin one hundredth into the period: with 60
// minutes the start lies 36 seconds back, and the value opens slightly above its minimum.
void JackpotHandler::resetJackpot(bool startNow) {
    // A win still pending from the old period would otherwise end the new one early.
    m_timers.cancelAll();
    const bool hasHeadStart = !startNow && drawChance() < 0.5f;
    const int headStart = hasHeadStart ? m_model->timeupMinutes * kSecondsPerMinute / kHeadStartsPerPeriod : 0;
    setJackpotStartTime(JackpotUtils::getCurrentTimeInSeconds() - headStart, true);
    if (isInLastMinute())
        m_timers.once(kLastMinuteTimer, 0, [this] { scheduleForFakePlayerWin(); });
}

// The random draw comes first. If it fails in the last minute, the win happens at once, so a
// period does not run out without a winner while checks continue.
void JackpotHandler::checkWinStatus() {
    if (shouldFakePlayerWin())
        scheduleForFakePlayerWin();
    else if (isInLastMinute())
        processFakePlayerWin(false);
}

bool JackpotHandler::shouldFakePlayerWin() const {
    return drawChance() <= m_model->fakePlayerWinProbability;
}

// Before the next check, and within the period.
void JackpotHandler::scheduleForFakePlayerWin() {
    // With 600 seconds left the limit is 59, with 25 it is 25, and an overdue period gives 0.
    const auto latest = static_cast<int>(std::clamp<std::int64_t>(getJackpotRemainingTime(), 0, kSecondsPerMinute - 1));
    m_timers.once(kFakeWinTimer, NumberUtils::getRandomNumber(0, latest + 1), [this] { processFakePlayerWin(true); });
}

void JackpotHandler::processFakePlayerWin(bool startNow) {
    // The amount must be read before the reset, which drops the value back. The announcement comes
    // after it, because the counters answer by reading the current value and should find the new
    // period's.
    const std::int64_t amount = getCurrentJackpotValue();
    resetJackpot(startNow);
    _postFakePlayerWonNotification(amount);
}

void JackpotHandler::_postFakePlayerWonNotification(std::int64_t amount) const {
    const JackpotWinNotificationData win{
        .amount = amount,
        .levelId = m_model->levelId,
        .playerName = fmt::format("Player{}", engine::randomInt(kFirstPlayerNumber, kLastPlayerNumber))};
    engine::dispatch(kJackpotWinNotification, win);
}

// Restarts when no start is stored, when the last minute has come, or when the absence covers the
// whole minutes left. None of these restarts announces a win.
void JackpotHandler::catchUp(std::int64_t minutesAway) {
    if (getJackpotStartTime() == 0 || isInLastMinute())
        return resetJackpot(false);
    if (minutesAway == 0)
        return;
    if (minutesAway >= getJackpotRemainingTime() / kSecondsPerMinute)
        return resetJackpot(false);

    // The time spent includes the time away already, so a jackpot that nobody won has grown twice as fast meanwhile.
    const int minutes = _simulateAndGetCurrentMinutesSpentForJackpot(
        static_cast<int>(getJackpotTimeSpent() / kSecondsPerMinute), static_cast<int>(minutesAway));
    // Zero stands for a jackpot won meanwhile, and one with a minute or less to go is restarted
    // too. Otherwise, 20 minutes spent and 5 away make 25, so the start is put 1,500 seconds back.
    if (minutes == 0 || m_model->timeupMinutes - minutes <= 1)
        return resetJackpot(false);
    setJackpotStartTime(JackpotUtils::getCurrentTimeInSeconds() - static_cast<double>(minutes) * kSecondsPerMinute,
                        false);
}

// One draw serves every minute and the chance only rises, so the last minute decides.
int JackpotHandler::_simulateAndGetCurrentMinutesSpentForJackpot(int minutesSpent, int minutesAway) const {
    const int minutes = minutesSpent + minutesAway;
    const float chance = JackpotUtils::getDistributionValueForMinute(m_model->fakePlayerWinProbability, minutes - 1);
    return drawChance() <= chance ? 0 : minutes;
}

} // namespace zx
