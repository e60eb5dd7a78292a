/*
 * Reads the command line, then runs the game in a window until its loop returns. play() readies
 * the host first, then the window, textures and sound, and only then launches the game. A
 * StartFailure on the way becomes one line on standard error and a failing exit code.
 */
#include "GameLoop.h"
#include "app/EntryPoint.h"
#include "engine/audio/Audio.h"
#include "engine/files/FileSystem.h"
#include "engine/graph/Stage.h"
#include "engine/render/Window.h"
#include "host/CommandLine.h"
#include "host/Host.h"
#include "host/SoundCard.h"

namespace {

void play(host::HostOptions options, bool fullscreen) {
    if (options.dataFolder.empty())
        options.dataFolder = host::DataFolder::defaultPath();
    host::Host host(options);

    const auto window = engine::Window::open("Zunovexa Slots", options.frameSize, fullscreen);
    if (!window)
        throw host::StartFailure("the game needs a display with OpenGL ES 2");
    window->setIcon(engine::files().resolve("Host/icon.png"));
    // The window may not get the size that was asked for, so the stage takes the one it has, in
    // pixels.
    engine::stage().setFrameSize(window->pixelSize());
    engine::textures().setDecodesAhead(true);
    host::openSoundCard();

    host.launch(zx::createApplication());
    host::GameLoop(host, *window).run();

    // The game goes to the background while the sound device is still open.
    host.setHidden(true);
    engine::audio().closeDevice();
    engine::textures().setDecodesAhead(false);
}

} // namespace

int main(int argc, char** argv) {
    host::HostOptions options{.opensUrls = true};
    bool fullscreen = false;
    CLI::App app("Zunovexa Slots. The mouse is your finger, its wheel scrolls, and Escape is the back key.",
                 "zunovexa");
    host::addHostOptions(app, options);
    app.add_flag("--fullscreen", fullscreen, "Fill the display");
    if (const auto status = host::parseCommandLine(app, argc, argv))
        return *status;

    try {
        play(options, fullscreen);
        return EXIT_SUCCESS;
    } catch (const host::StartFailure& failure) {
        fmt::print(stderr, "zunovexa: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}
