#pragma once

namespace engine {

// The game, as its host sees it.
class Application {
public:
    virtual ~Application() = default;

    // Called once, when the stage knows its frame size and files, settings and the platform are ready.
    virtual bool onLaunch() = 0;
    virtual void onBackground() = 0;
    virtual void onForeground() = 0;
};

} // namespace engine
