/*
 * Drives the host in fixed steps against a steady clock, while frames take as long as they take.
 * m_nextStep is the time at which the next step is due: runFrame sleeps until then, handles the
 * waiting events, takes the steps that are due and presents once. While the host is hidden, the
 * loop only naps and polls events. Closing the window or a signal just sets a flag, which run()
 * looks at between frames.
 */
#include "GameLoop.h"

#include "engine/graph/Stage.h"
#include "engine/input/Input.h"
#include "engine/render/Window.h"
#include "host/Host.h"

#include <SDL.h>
#include <csignal>
#include <thread>

namespace host {
namespace {

using namespace engine;

constexpr auto kStep =
    std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<double>(kStepSeconds));
// A step that is this nearly due is taken, so that a 60 Hz display gets exactly one for each refresh.
constexpr auto kLeeway = kStep / 4;
// Time beyond this many steps a frame is dropped.
constexpr int kMostCatchUpSteps = 5;
constexpr std::chrono::milliseconds kHiddenNap{100};

// A signal handler may do very little, and writing a variable of this type is one of the things
// allowed.
volatile std::sig_atomic_t s_toldToEnd = 0;

} // namespace

void GameLoop::run() {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        std::signal(signal, [](int) { s_toldToEnd = 1; });
    m_nextStep = Clock::now();
    while (!m_closed && !s_toldToEnd && !stage().isQuitRequested()) {
        if (m_host.isHidden())
            sleepWhileHidden();
        else
            runFrame();
    }
}

void GameLoop::runFrame() {
    if (m_nextStep > Clock::now() + kLeeway)
        std::this_thread::sleep_until(m_nextStep);
    handleEvents();

    const Clock::time_point now = Clock::now();
    // After a long stall the schedule moves up to four steps before now. The loop below then takes
    // those four and the one due now: ten steps late still means five steps, and the rest are
    // dropped.
    m_nextStep = std::max(m_nextStep, now - (kMostCatchUpSteps - 1) * kStep);
    for (; m_nextStep <= now + kLeeway; m_nextStep += kStep) {
        m_host.step();
        m_wheel.step();
    }
    // Asked again, since the events just handled may have hidden the window.
    if (!m_host.isHidden())
        m_window.present();
}

void GameLoop::sleepWhileHidden() {
    // With no window shown, SDL's own wait wakes every millisecond.
    std::this_thread::sleep_for(kHiddenNap);
    handleEvents();
    // Time spent hidden is not owed. Without this, the first frame after it would run a burst of
    // catch-up steps.
    m_nextStep = Clock::now();
}

void GameLoop::handleEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);)
        handle(event);
}

void GameLoop::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: m_closed = true; break;
    case SDL_WINDOWEVENT: handleWindowEvent(event.window.event); break;
    case SDL_MOUSEMOTION: dispatchTouch(TouchPhase::Moved, m_window.toWorld(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEWHEEL: turnWheel(event); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT)
            break;
        // The wheel's drag is let go before the button's own touch begins or ends.
        m_wheel.release();
        dispatchTouch(event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended,
                      m_window.toWorld(event.button.x, event.button.y));
        break;
    case SDL_KEYUP:
        if (event.key.keysym.sym == SDLK_ESCAPE)
            dispatchKey(kBackKey);
        break;
    default: break;
    }
}

void GameLoop::handleWindowEvent(int kind) {
    switch (kind) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: m_host.setHidden(true); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: m_host.setHidden(false); break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        m_wheel.release();
        cancelTouches();
        break;
    default: break;
    }
}

// Not while the button is down: that finger is already dragging.
void GameLoop::turnWheel(const SDL_Event& event) {
    int x = 0;
    int y = 0;
    if (SDL_GetMouseState(&x, &y) & SDL_BUTTON_LMASK)
        return;
    // SDL reports a flipped wheel with its signs reversed; this turns them back.
    const double sense = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1;
    m_wheel.turn(m_window.toWorld(x, y), Vec2{event.wheel.preciseX, event.wheel.preciseY} * sense);
}

} // namespace host
