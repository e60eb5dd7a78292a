#pragma once

#include "host/MouseWheel.h"

#include <chrono>

union SDL_Event;

namespace engine {
class Window;
}

namespace host {

class Host;

// Runs a host in a window, in real time: the mouse is the finger, its wheel a drag, Escape the back key, minimising the
// background.
class GameLoop {
public:
    GameLoop(Host& host, engine::Window& window) : m_host(host), m_window(window) {}

    // Until the window is closed, the game quits, or the process is told to end.
    void run();

private:
    using Clock = std::chrono::steady_clock;

    void runFrame();
    void sleepWhileHidden();
    void handleEvents();
    void handle(const SDL_Event& event);
    void handleWindowEvent(int kind);
    void turnWheel(const SDL_Event& event);

    Host& m_host;
    engine::Window& m_window;
    MouseWheel m_wheel;
    Clock::time_point m_nextStep;
    bool m_closed = false;
};

} // namespace host
