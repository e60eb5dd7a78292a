#include "engine/base/Clock.h"
#include "engine/files/FileSystem.h"
#include "slotengine/player/GameSettingsManager.h"
#include "slotengine/simulation/PayoutSimulation.h"
#include "slotengine/simulation/SimulatedMachine.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

// A whole run as slot-sim plays it, features and final statistics included.
void simulateMachine(benchmark::State& state) {
    engine::fixSeeds(1);
    engine::files().setResourceRoot(engine::builtAssetsFolder() + "resources/");
    const zx::GameSettingsManager settings;
    const auto machine =
        zx::SimulatedMachine::load(zx::SimulatedMachine::getDefinitionPath(static_cast<int>(state.range(0))));
    if (!machine)
        return state.SkipWithError("the definition did not load");

    double spins = 0;
    for (auto _ : state) {
        zx::PayoutSimulation simulation(*machine, settings, {.paidSpins = state.range(1), .bet = 10'000});
        simulation.run();
        spins += static_cast<double>(simulation.getResults().getSpinsCount());
    }

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["spins"] = benchmark::Counter(spins, benchmark::Counter::kIsRate);
    state.counters["process_peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}

// Level 0 (5x3, 20 lines) is the yardstick: at least 600,000 spins a second, and ten million within 400 MB.
BENCHMARK(simulateMachine)
    ->ArgNames({"level", "spins"})
    ->ArgsProduct({{0, 1, 2, 3, 4}, {1'000'000}})
    ->Args({0, 10'000'000})
    ->Unit(benchmark::kSecond);

} // namespace
