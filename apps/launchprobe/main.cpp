// Launches the game as the desktop does, though off screen, and prints "ready" once the lobby has been drawn and its
// first machine takes touches.

#include "GameLoop.h"
#include "core/app/EntryPoint.h"
#include "engine/graph/Stage.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"
#include "engine/ui/Widget.h"
#include "host/CommandLine.h"
#include "host/Host.h"

namespace {

using namespace engine;

constexpr double kPatienceSeconds = 30;

bool lobbyTakesTouches() {
    const Scene* scene = stage().runningScene();
    const auto* button = scene ? scene->find<Widget>("levelButtonScroller/level0") : nullptr;
    return button && button->acceptsTouchAt(button->toWorld(button->size().center()));
}

void launch(const host::HostOptions& options, bool deadBackend) {
    host::Host host(options);
    if (deadBackend)
        http().hold("");
    const auto window = Window::openOffscreen();
    if (!window)
        throw host::StartFailure("there is no OpenGL ES 2");
    textures().setDecodesAhead(true);

    Timers timers;
    timers.after(kPatienceSeconds, [] { stage().requestQuit(); });
    timers.everyFrame("watch", [&](double) {
        if (stage().isQuitRequested() || !lobbyTakesTouches())
            return;
        // Reading the picture back waits until it has really been drawn.
        window->capture();
        fmt::print("ready\n");
        std::fflush(stdout);
        stage().requestQuit();
    });
    host.launch(zx::createApplication());
    host::GameLoop(host, *window).run();
    textures().setDecodesAhead(false);
}

} // namespace

int main(int argc, char** argv) {
    host::HostOptions options;
    bool deadBackend = false;
    CLI::App app("Launches the game, and prints a line when the lobby takes touches.", "launch-probe");
    host::addHostOptions(app, options);
    app.add_flag("--dead-backend", deadBackend, "No request is ever answered");
    if (const auto status = host::parseCommandLine(app, argc, argv))
        return *status;

    try {
        launch(options, deadBackend);
        return EXIT_SUCCESS;
    } catch (const host::StartFailure& failure) {
        fmt::print(stderr, "launch-probe: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}
