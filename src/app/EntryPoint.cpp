/*
 * Creates the application for the host and takes a snapshot of the player's state from it. The
 * snapshot is read through the application's GameFactory, so until the launch has made one it
 * holds just the default values.
 */
#include "app/EntryPoint.h"

#include "app/AppDelegate.h"
#include "app/GameFactory.h"
#include "core/common/ViewManager.h"
#include "engine/base/Log.h"

namespace zx {
namespace {

const char* nameOf(SceneKind kind) {
    // Any kind other than the lobby or a level is reported as loading.
    return kind == SceneKind::Lobby ? "lobby" : kind == SceneKind::Level ? "level" : "loading";
}

} // namespace

std::unique_ptr<engine::Application> createApplication() {
    engine::log::debug("main: createApplication");
    return std::make_unique<AppDelegate>();
}

GameStatus statusOf(const engine::Application& application) {
    // The cast is by reference, so an application of another type throws std::bad_cast.
    const GameFactory* factory = dynamic_cast<const AppDelegate&>(application).factory();
    if (!factory)
        return {};

    const PlayerProgressManager& player = factory->services().player;
    const SceneKind scene = ViewManager::runningSceneKind();
    const auto mode = factory->services().gameScenes.getServices().gameModes.getCurrentGameMode();
    return {.scene = nameOf(scene),
            .level = scene == SceneKind::Level ? player.getCurrentLevel() : PlayerProgressManager::kNoLevel,
            .mode = mode ? mode->getName() : "",
            .credits = player.getCredits(),
            .gems = player.getGems(),
            .stars = player.getStars(),
            .spins = player.getTotalSpins()};
}

} // namespace zx
