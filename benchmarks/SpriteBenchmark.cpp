/*
 * Times the engine's own work on a frame of a thousand moving, turning sprites drawn in an
 * offscreen window. The scene is filled from fixed seeds and drawn once before the loop, so
 * first-frame work stays out of the figures. Each iteration then reports its own time by hand, and
 * a run that drew nothing ends as an error.
 */
#include "engine/actions/Actions.h"
#include "engine/base/Clock.h"
#include "engine/files/FileSystem.h"
#include "engine/graph/Sprite.h"
#include "engine/graph/Stage.h"
#include "engine/render/Window.h"

#include <benchmark/benchmark.h>
#include <chrono>

namespace {

using namespace engine;

// Their sheet's picture is a page in the game's own folders, which is where the game reads pages from.
bool loadSprites() {
    // The root and the search paths come first, because the sheet is looked up through them.
    files().setResourceRoot(builtAssetsFolder() + "resources/");
    files().setSearchPaths({"gfx/HDR", "gfx"});
    return spriteFrames().addSheet("CommonResource1.plist");
}

void addMovingSprites(Scene& scene, int count) {
    const auto anywhere = [&] { return scene.size().at({randomReal(0, 1), randomReal(0, 1)}); };
    constexpr std::array kFrames{"kit-coin.png", "kit-gem.png", "kit-ruby.png", "kit-star.png"};
    for (int i = 0; i < count; ++i) {
        // The pictures take turns, so a count of 1000 gives 250 sprites to each of the four;
        // sprite 5 gets index 1, the gem.
        auto* sprite = scene.add<Sprite>(kFrames.at(static_cast<std::size_t>(i) % kFrames.size()));
        sprite->setPosition(anywhere());
        // The moves and the turning are separate endless actions, so they run side by side.
        sprite->runAction(act::forever(act::sequence({act::moveTo(1, anywhere()), act::moveTo(1, anywhere())})));
        sprite->runAction(act::forever(act::rotateBy(1, 90)));
    }
}

// Our own share of a frame: one step, and the building of its triangles. The driver's share is left out.
void thousandMovingSprites(benchmark::State& state) {
    const auto window = Window::openOffscreen();
    if (!window)
        return state.SkipWithError("there is no OpenGL ES 2");
    if (!loadSprites())
        return state.SkipWithError("the sprites' sheet did not load");
    // Seeded before the sprites pick their random places, so that runs start from the same scene.
    fixSeeds(1);
    auto* scene = create<Scene>();
    addMovingSprites(*scene, 1000);
    stage().replaceScene(scene);
    stage().step();
    window->capture();

    using Clock = std::chrono::steady_clock;
    Renderer& renderer = window->renderer();
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        stage().step();
        renderer.paintBitmap({16, 9}, stage().visibleSize(), [&] {
            stage().render(renderer);
            // Taken inside the callback, as soon as the triangles are built, so whatever
            // paintBitmap does after the callback returns is not counted.
            state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        });
    }
    state.counters["draw_calls"] = renderer.drawCalls();
    stage().clear();
    if (renderer.drawCalls() == 0)
        state.SkipWithError("nothing was drawn");
}

BENCHMARK(thousandMovingSprites)->UseManualTime()->Iterations(600)->Unit(benchmark::kMillisecond);

} // namespace
