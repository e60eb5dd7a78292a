// The check that a machine is whole, as the first tap on it in a run makes it: every file that opening the machine
// reads is read, the pictures measured, the bonus games parsed and the sounds' framing walked. After that, a tap only
// asks whether anything that the check read has changed.

#include "core/common/CommonModule.h"
#include "core/config/ConfigurationStorageHandler.h"
#include "engine/files/FileSystem.h"
#include "services/downloads/LevelBundleCheck.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

namespace {

// The game's files and its version, as the check finds them in the game: it takes frames and sounds from the game's own
// sheets and folders, and a machine for a newer app than this one would count as whole at once.
void startTheGame() {
    static const bool started = [] {
        char folder[] = "/tmp/zunovexa-bench-XXXXXX";
        engine::files().setWritablePath(::mkdtemp(folder));
        engine::files().setResourceRoot(engine::builtAssetsFolder() + "resources/");
        // As in the game, the resolution's folders come first: the common module loads the interface's page from them.
        for (const char* folder : {"gfx/HDR", "gfx", "ModuleSoundsResources"})
            engine::files().addSearchPath(folder);
        zx::ConfigurationStorageHandler::initialize();
        zx::CommonModule::getInstance()->initialize();
        return true;
    }();
    benchmark::DoNotOptimize(started);
}

void checkShippedMachine(benchmark::State& state) {
    startTheGame();
    const std::string folder =
        engine::folderOf(engine::files().resolve(fmt::format("levels/level{}/LevelConfig.json", state.range(0))));
    for (auto _ : state) {
        zx::LevelBundleCheck check(folder, "HDR");
        if (!check.isWhole())
            return state.SkipWithError("the machine is not whole");
    }
}
BENCHMARK(checkShippedMachine)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond);

void askWhetherItHolds(benchmark::State& state) {
    startTheGame();
    const std::string folder = engine::folderOf(engine::files().resolve("levels/level0/LevelConfig.json"));
    zx::LevelBundleCheck check(folder, "HDR");
    if (!check.isWhole())
        return state.SkipWithError("the machine is not whole");
    for (auto _ : state)
        benchmark::DoNotOptimize(check.stamp().holds());
}
BENCHMARK(askWhetherItHolds)->Unit(benchmark::kMicrosecond);

} // namespace
