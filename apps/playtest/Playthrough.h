#pragma once

#include "Command.h"
#include "ErrorWatch.h"
#include "Screen.h"
#include "host/Host.h"

#include <atomic>
#include <optional>

namespace engine {
class Window;
}

namespace playtest {

// How long a line waits for something, in game seconds, unless it says otherwise.
inline constexpr double kPatience = 30;

struct Options {
    host::HostOptions host;
    std::uint32_t seed = 1;
    // Wednesday 13 January 2027, noon UTC.
    double startTime = 1'799'841'600;
    std::string timeZone = "UTC";
};

// One process of a script's run: the game on a fake clock, and the player's hands. What fails throws a Failure.
class Playthrough {
public:
    enum class Ending { None, Restart, Kill };
    using StepWrapper = std::function<void(const std::function<void()>& step)>;

    // Goes on from what an earlier process saved, if there was one.
    Playthrough(const Options& options, const engine::Value& saved);
    ~Playthrough();

    engine::Value save() const;

    // Runs a script line.
    void run(const Call& call);
    void run(std::string_view line);
    // The same, and again as each later process starts.
    void runInEveryLife(const std::string& line);
    // Asks for the rest of the script to run in a new process.
    void end(Ending ending) { m_ending = ending; }
    Ending ending() const { return m_ending; }
    // Closes the game as a player would. Only save() and errors() may follow.
    void quit() { m_host.reset(); }

    // Time. A node's raw pointer is not safe across any of these.
    void step();
    // Hands every step to a function that must take it, for measuring; an empty one ends that.
    void wrapSteps(StepWrapper wrapper) { m_stepWrapper = std::move(wrapper); }
    void wait(double seconds);
    // Steps until the condition holds, which may be at once; false when the time runs out.
    bool waitFor(const std::function<bool()>& condition, double seconds = kPatience);
    // The same, failing with "waited in vain for `what`".
    void require(std::string_view what, const std::function<bool()>& condition, double seconds = kPatience);
    void moveClock(double seconds) { m_clockBase = m_clockBase + seconds; }
    // In this process, clock jumps aside.
    double secondsPlayed() const { return static_cast<double>(m_steps) * engine::kStepSeconds; }

    // Input. It takes time, too.
    // Waits until a node of that path is shown, on screen and not scaled away.
    engine::Node& reach(std::string_view path);
    void tap(std::string_view path) { hold(reach(path), 0); }
    // A finger on the node's centre, for at least one step.
    void hold(engine::Node& node, double seconds);
    // A finger put down on the node's centre, which stays until it is lifted where it is.
    void press(engine::Node& node);
    // False when no finger is down.
    bool lift();
    void drag(engine::Vec2 from, engine::Vec2 offset, double seconds);
    void pressBack();

    host::Host& host() { return *m_host; }
    // Opened on first use.
    engine::Window& window();
    ErrorWatch& errors() { return m_errors; }
    engine::ValueMap& remembered() { return m_remembered; }
    // Differs from one process of the run to the next.
    std::uint32_t seed() const { return m_seed; }

private:
    double now() const { return m_clockBase + secondsPlayed(); }

    ErrorWatch m_errors;
    engine::ValueMap m_remembered;
    engine::ValueList m_standingLines;
    std::uint32_t m_seed;
    // The backend's threads read the clock too.
    std::atomic<double> m_clockBase;
    std::atomic<std::int64_t> m_steps = 0;
    StepWrapper m_stepWrapper;
    Ending m_ending = Ending::None;
    std::unique_ptr<engine::Window> m_window;
    std::optional<engine::Vec2> m_finger;
    std::unique_ptr<host::Host> m_host;
};

} // namespace playtest
