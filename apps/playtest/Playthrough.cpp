/*
 * Drives the game one fixed step at a time and plays the player's touches between steps. Waiting
 * and input come down to step(), which advances the count that now() turns into wall-clock time
 * and then throws if an unannounced error was logged. A script line enters through run(), which
 * launches the game when the command needs it. What save() returns goes to the constructor of the
 * next process.
 */
#include "Playthrough.h"

#include "Script.h"
#include "app/EntryPoint.h"
#include "engine/base/Clock.h"
#include "engine/input/Input.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Window.h"

#include <ctime>

namespace playtest {
namespace {

using namespace engine;

// Rounds to the nearest step, so a time below half a step gives none.
long stepsIn(double seconds) {
    return std::lround(seconds / kStepSeconds);
}

bool isInReach(const Node* node) {
    constexpr double kSmallestScale = 0.2;
    if (!node || !isOnScreen(*node))
        return false;
    const Transform transform = node->transformToWorld();
    // The shorter axis decides: a node scaled to 1 by 0.1 is out of reach, as 0.1 is below 0.2.
    return std::min(transform.xAxis.length(), transform.yAxis.length()) >= kSmallestScale;
}

} // namespace

// Time zone, seeds and clock are set before the host is made, so that nothing in the host starts
// on the real ones. The standing lines come last, as running them needs the host.
Playthrough::Playthrough(const Options& options, const Value& saved)
    : m_errors(saved["errors"]),
      m_remembered(saved["remembered"].asMap()),
      m_seed(saved.isEmpty() ? options.seed : static_cast<std::uint32_t>(saved["seed"].asInt64())),
      m_clockBase(saved.isEmpty() ? options.startTime : saved["clock"].asDouble()) {
    setenv("TZ", options.timeZone.c_str(), 1);
    tzset();
    fixSeeds(m_seed);
    setWallClock([this] { return now(); });
    http().setLockstep(true);
    m_host = std::make_unique<host::Host>(options.host);
    for (const Value& line : saved["standingLines"].asList())
        runInEveryLife(line.asString());
}

Playthrough::~Playthrough() {
    // The host goes first, while the clock callback, which uses this object, is still in place.
    quit();
    setWallClock({});
}

// The seed wraps around in 32 bits before it becomes a double, which holds it exactly. The saved
// clock includes the steps played, so the next process can count its own from 0.
Value Playthrough::save() const {
    // Far from the seeds that people type.
    constexpr std::uint32_t kSeedStride = 0x9e3779b9;
    return ValueMap{{"errors", m_errors.save()},
                    {"remembered", m_remembered},
                    {"standingLines", m_standingLines},
                    {"seed", static_cast<double>(m_seed + kSeedStride)},
                    {"clock", now()}};
}

void Playthrough::run(const Call& call) {
    if (call.command->needs == Command::Needs::Game && !m_host->isLaunched()) {
        m_host->launch(zx::createApplication());
        step();
    }
    call.command->run(*this, call.arguments);
    m_errors.checkNoneUnannounced();
}

void Playthrough::run(std::string_view line) {
    run(Call(splitWords(line)));
}

void Playthrough::runInEveryLife(const std::string& line) {
    // A line that throws is not kept. Lines restored by the constructor pass through here too, and
    // so reach the next save().
    run(line);
    m_standingLines.emplace_back(line);
}

void Playthrough::step() {
    ++m_steps;
    if (m_stepWrapper)
        m_stepWrapper([this] { m_host->step(); });
    else
        m_host->step();
    m_errors.checkNoneUnannounced();
}

void Playthrough::wait(double seconds) {
    for (long left = stepsIn(seconds); left > 0; --left)
        step();
}

bool Playthrough::waitFor(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before each step and once after the last: three steps allow four
    // tests, and 0 seconds one test without a step.
    for (long left = stepsIn(seconds); !condition(); --left) {
        if (left <= 0)
            return false;
        step();
    }
    return true;
}

void Playthrough::require(std::string_view what, const std::function<bool()>& condition, double seconds) {
    if (!waitFor(condition, seconds))
        throw Failure("waited {} s in vain for {}", seconds, what);
}

Node& Playthrough::reach(std::string_view path) {
    Node* node = nullptr;
    // The last test sets `node`, and no step follows it, so the pointer is still good on return.
    require(fmt::format("\"{}\" to be on screen", path), [&] { return isInReach(node = findShown(path)); });
    return *node;
}

void Playthrough::hold(Node& node, double seconds) {
    // The node may be destroyed during the wait; the finger is then lifted where it came down.
    const WeakRef<Node> held(&node);
    const Vec2 start = centerOf(node);
    dispatchTouch(TouchPhase::Began, start);
    wait(std::max(seconds, kStepSeconds));
    // The finger stays on a node that is moving.
    dispatchTouch(TouchPhase::Ended, held && held->isOnStage() ? centerOf(*held) : start);
    step();
}

void Playthrough::press(Node& node) {
    m_finger = centerOf(node);
    dispatchTouch(TouchPhase::Began, *m_finger);
    step();
}

bool Playthrough::lift() {
    if (!m_finger)
        return false;
    // Empties m_finger as it reads it, so that a second lift() returns false.
    dispatchTouch(TouchPhase::Ended, *std::exchange(m_finger, std::nullopt));
    step();
    return true;
}

void Playthrough::drag(Vec2 from, Vec2 offset, double seconds) {
    const long steps = std::max(stepsIn(seconds), 1L);
    dispatchTouch(TouchPhase::Began, from);
    for (long done = 1; done <= steps; ++done) {
        // Over four steps, an offset of 100 is reached by way of 25, 50 and 75, and the last move
        // lands on the end point, where the finger is lifted.
        dispatchTouch(TouchPhase::Moved, from + offset * static_cast<double>(done) / static_cast<double>(steps));
        step();
    }
    dispatchTouch(TouchPhase::Ended, from + offset);
    step();
}

void Playthrough::pressBack() {
    dispatchKey(kBackKey);
    step();
}

Window& Playthrough::window() {
    if (!m_window)
        m_window = Window::openOffscreen();
    if (!m_window)
        throw Failure("nothing can be drawn without OpenGL ES 2");
    return *m_window;
}

} // namespace playtest
