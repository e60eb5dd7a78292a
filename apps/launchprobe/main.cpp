// Launches the game as the desktop does, though off screen, and prints "ready" once the lobby has been drawn and its
// first machine takes touches. With --open-level it then taps that machine, and prints the milliseconds from the tap to
// a drawn machine whose spin button takes touches. It fails when anything logs an error on the way.

#include "GameLoop.h"
#include "app/EntryPoint.h"
#include "engine/base/Log.h"
#include "engine/graph/Stage.h"
#include "engine/input/Input.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"
#include "engine/ui/Widget.h"
#include "host/CommandLine.h"
#include "host/Host.h"

#include <atomic>

namespace {

using namespace engine;

constexpr double kPatienceSeconds = 30;

const Widget* takingTouches(const char* path) {
    const Scene* scene = stage().runningScene();
    const auto* button = scene ? scene->find<Widget>(path) : nullptr;
    return button && button->acceptsTouchAt(button->toWorld(button->size().center())) ? button : nullptr;
}

void launch(const host::HostOptions& options, bool deadBackend, bool opensLevel) {
    host::Host host(options);
    if (deadBackend)
        http().hold("");
    const auto window = Window::openOffscreen();
    if (!window)
        throw host::StartFailure("there is no OpenGL ES 2");
    textures().setDecodesAhead(true);

    using Clock = std::chrono::steady_clock;
    const auto print = [](const std::string& line) {
        fmt::print("{}\n", line);
        std::fflush(stdout);
    };
    Clock::time_point tapped;
    Vec2 finger;
    enum class Stage { Launching, Pressing, Opening } stage = Stage::Launching;
    Timers timers;
    timers.after(kPatienceSeconds, [] { engine::stage().requestQuit(); });
    timers.everyFrame("watch", [&](double) {
        if (engine::stage().isQuitRequested())
            return;
        if (stage == Stage::Launching) {
            const Widget* machine = takingTouches("levelButtonScroller/level0");
            if (!machine)
                return;
            // Reading the picture back waits until it has really been drawn.
            window->capture();
            print("ready");
            if (!opensLevel)
                return engine::stage().requestQuit();
            // A finger lifts a frame after it lands.
            finger = machine->toWorld(machine->size().center());
            dispatchTouch(TouchPhase::Began, finger);
            stage = Stage::Pressing;
        } else if (stage == Stage::Pressing) {
            dispatchTouch(TouchPhase::Ended, finger);
            tapped = Clock::now();
            stage = Stage::Opening;
        } else if (takingTouches("btnSpin")) {
            window->capture();
            print(fmt::format("{:.1f}", std::chrono::duration<double, std::milli>(Clock::now() - tapped).count()));
            engine::stage().requestQuit();
        }
    });
    host.launch(zx::createApplication());
    host::GameLoop(host, *window).run();
    textures().setDecodesAhead(false);
}

} // namespace

int main(int argc, char** argv) {
    host::HostOptions options;
    bool deadBackend = false;
    bool opensLevel = false;
    CLI::App app("Launches the game, and prints a line when the lobby takes touches.", "launch-probe");
    host::addHostOptions(app, options);
    app.add_flag("--dead-backend", deadBackend, "No request is ever answered");
    app.add_flag("--open-level", opensLevel, "Then taps the first machine, and prints how long it took to open");
    if (const auto status = host::parseCommandLine(app, argc, argv))
        return *status;

    // A launch that logs an error has not shown what it times, and fails.
    std::atomic<bool> isFaulty = false;
    engine::log::setErrorObserver([&isFaulty](std::string_view) { isFaulty = true; });
    try {
        launch(options, deadBackend, opensLevel);
        return isFaulty ? EXIT_FAILURE : EXIT_SUCCESS;
    } catch (const host::StartFailure& failure) {
        fmt::print(stderr, "launch-probe: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}
