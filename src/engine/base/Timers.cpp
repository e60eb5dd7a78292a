/*
 * Runs callbacks once their delay has passed, counted in steps. A process-wide schedule owns the
 * timers and keeps them in order, while a Timers object holds raw pointers to its own and finds
 * them by key. Cancelling only clears a timer's owner and drops that pointer; advanceAll frees the
 * timer at the end of its pass. A step must call beginStep before advanceAll, or timers scheduled
 * since the last beginStep are skipped.
 */
#include "engine/base/Timers.h"

#include "engine/base/Object.h"

namespace engine {
namespace {

// Sixty steps of 1/60 s do not add up to exactly one second.
constexpr double kTolerance = 1e-9;

std::uint64_t g_stepsBegun = 0;

} // namespace

std::uint64_t stepsBegun() {
    return g_stepsBegun;
}

void beginStep() {
    ++g_stepsBegun;
}

struct Timers::Timer {
    // Null once it is cancelled.
    Timers* owner = nullptr;
    std::string key;
    // Shared, so that it outlives being replaced while it runs.
    std::shared_ptr<Tick> tick;
    double interval = 0;
    double elapsed = 0;
    bool repeats = false;
    std::uint64_t scheduledIn = stepsBegun();
};

struct Timers::Schedule {
    std::vector<std::unique_ptr<Timer>> timers;
};

void Timers::every(std::string_view key, double interval, Tick tick) {
    // A key that is already waiting keeps its elapsed time: with 0.4 s gone, a new interval of 0.5
    // s fires about 0.1 s later.
    Timer& timer = obtain(key);
    timer.tick = std::make_shared<Tick>(std::move(tick));
    timer.interval = interval;
    timer.repeats = true;
}

void Timers::once(std::string_view key, double delay, std::function<void()> callback) {
    // Cancelling first makes the delay count from zero, and drops a repeat that every() left under
    // this key.
    cancel(key);
    Timer& timer = obtain(key);
    timer.tick = std::make_shared<Tick>([callback = std::move(callback)](double) {
        if (callback)
            callback();
    });
    timer.interval = delay;
}

bool Timers::isScheduled(std::string_view key) const {
    return !key.empty() && std::ranges::find(m_timers, key, &Timer::key) != m_timers.end();
}

void Timers::cancel(std::string_view key) {
    if (const auto found = std::ranges::find(m_timers, key, &Timer::key); !key.empty() && found != m_timers.end()) {
        (*found)->owner = nullptr;
        m_timers.erase(found);
    }
}

void Timers::cancelAll() {
    for (Timer* timer : std::exchange(m_timers, {}))
        timer->owner = nullptr;
}

Timers::Timer& Timers::obtain(std::string_view key) {
    if (const auto found = std::ranges::find(m_timers, key, &Timer::key); !key.empty() && found != m_timers.end())
        return **found;
    auto& schedule = immortal<Schedule>();
    schedule.timers.push_back(std::make_unique<Timer>(Timer{.owner = this, .key = std::string(key)}));
    return *m_timers.emplace_back(schedule.timers.back().get());
}

void Timers::fire(Timer& timer) {
    // A one-shot is forgotten before its call, so that the callback may schedule the same key
    // afresh.
    if (!timer.repeats) {
        std::erase(m_timers, &timer);
        timer.owner = nullptr;
    }
    const auto tick = timer.tick;
    (*tick)(std::exchange(timer.elapsed, 0));
}

void Timers::advanceAll(double seconds) {
    auto& schedule = immortal<Schedule>();
    // What the callbacks schedule is appended, and waits for the next step.
    for (std::size_t i = 0, count = schedule.timers.size(); i < count; ++i) {
        // Refers to the timer and not to its slot, because a callback that schedules may make the
        // vector move its slots.
        Timer& timer = *schedule.timers[i];
        if (!timer.owner || timer.owner->m_paused || timer.scheduledIn == stepsBegun())
            continue;
        timer.elapsed += seconds;
        if (timer.elapsed + kTolerance >= timer.interval)
            timer.owner->fire(timer);
    }

    // Destroying a callback may schedule or cancel, so the ended timers leave the list first.
    std::vector<std::unique_ptr<Timer>> ended;
    for (auto& timer : schedule.timers)
        if (!timer->owner)
            ended.push_back(std::move(timer));
    std::erase(schedule.timers, nullptr);
}

} // namespace engine
