#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The game advances in steps of this many seconds, whatever the display does.
inline constexpr double kStepSeconds = 1.0 / 60.0;

// The steps that the stage has begun. A timer or an action begun during a step counts time from the next one, so that
// a wait lasts as long whether it was begun by a touch, a reply, an action or a timer.
std::uint64_t stepsBegun();
void beginStep();

// The timers of one owner, each under a key; they end with it. Every node has a set, and any other class may too.
// Scheduling a key again replaces its interval and callback. A callback may schedule, cancel or destroy anything.
class Timers {
public:
    // Given the seconds since the timer last fired.
    using Tick = std::function<void(double elapsed)>;

    Timers() = default;
    Timers(const Timers&) = delete;
    Timers& operator=(const Timers&) = delete;
    ~Timers() { cancelAll(); }

    void everyFrame(std::string_view key, Tick tick) { every(key, 0, std::move(tick)); }
    // Fires first after one interval, and at most once a step.
    void every(std::string_view key, double interval, Tick tick);
    // A delay of 0 is the next step, never inside the call.
    void once(std::string_view key, double delay, std::function<void()> callback);
    // Without a key, so that any number may wait side by side.
    void after(double delay, std::function<void()> callback) { once({}, delay, std::move(callback)); }

    bool isScheduled(std::string_view key) const;
    void cancel(std::string_view key);
    void cancelAll();

    // Paused timers keep their place and lose no time.
    void setPaused(bool paused) { m_paused = paused; }

    // Advances every timer in the program, in the order in which they were scheduled. The stage calls it.
    static void advanceAll(double seconds);

private:
    struct Timer;
    struct Schedule;

    Timer& obtain(std::string_view key);
    void fire(Timer& timer);

    std::vector<Timer*> m_timers;
    bool m_paused = false;
};

} // namespace engine
