#pragma once

#include "engine/base/Events.h"
#include "engine/base/Timers.h"
#include "slotengine/jackpot/JackpotModel.h"

#include <memory>
#include <string>

namespace zx {

struct JackpotWinNotificationData {
    std::int64_t amount = 0;
    int levelId = 0;
    std::string playerName;
};

// A made-up player has won a level's jackpot, which has already started again.
inline constexpr engine::Event<JackpotWinNotificationData> kJackpotWinNotification{"JACKPOT_WIN_NOTIFICATION"};
inline constexpr int kJackpotListenerPriority = 2;

// One level's jackpot. All that it keeps is the stored start of its period: the value follows from the wall clock.
class JackpotHandler {
public:
    explicit JackpotHandler(std::shared_ptr<const JackpotModel> model) : m_model(std::move(model)) {}

    const std::shared_ptr<const JackpotModel>& getJackpotModel() const { return m_model; }
    std::int64_t getCurrentJackpotValue() const;

    // The period, in seconds
    // 0 until the first period has started.
    double getJackpotStartTime() const;
    std::int64_t getJackpotTimeSpent() const;
    // Negative once the period is over.
    std::int64_t getJackpotRemainingTime() const;
    bool isJackpotValidForCurrentTime(int seconds) const { return seconds < getJackpotRemainingTime(); }

    // Starts a new period. Unless `startNow`, it may look as if it had begun a little earlier.
    void resetJackpot(bool startNow);

    // Made-up players
    // Once a minute: one of them may win soon, and one does at once in the period's last minute.
    void checkWinStatus();
    // Decides, without announcing it, whether one of them won while the app was away.
    void catchUp(std::int64_t minutesAway);

private:
    std::string startTimeKey() const;
    void setJackpotStartTime(double start, bool flush);
    bool isInLastMinute() const;

    bool shouldFakePlayerWin() const;
    void scheduleForFakePlayerWin();
    void processFakePlayerWin(bool startNow);
    void _postFakePlayerWonNotification(std::int64_t amount) const;
    // 0 when somebody won.
    int _simulateAndGetCurrentMinutesSpentForJackpot(int minutesSpent, int minutesAway) const;

    std::shared_ptr<const JackpotModel> m_model;
    engine::Timers m_timers;
};

} // namespace zx
