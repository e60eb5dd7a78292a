#pragma once

#include <chrono>

union SDL_Event;

namespace engine {
class Window;
}

namespace host {

class Host;

// Runs a host in a window, in real time: the mouse is the finger, Escape the back key, minimising the background.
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

    Host& m_host;
    engine::Window& m_window;
    Clock::time_point m_nextStep;
    bool m_closed = false;
};

} // namespace host
