#pragma once

#include "engine/base/Application.h"

#include <memory>

namespace zx {

class GameFactory;

// Launches the game behind its loading scene, and stops and restarts it as the player leaves and returns.
class AppDelegate final : public engine::Application {
public:
    AppDelegate();
    ~AppDelegate() override;

    bool onLaunch() override;
    // A repeat of either does nothing.
    void onBackground() override;
    void onForeground() override;

    // Null before the launch.
    const GameFactory* factory() const { return m_factory.get(); }

private:
    std::unique_ptr<GameFactory> m_factory;
    bool m_inForeground = true;
};

} // namespace zx
