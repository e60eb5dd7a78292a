// From the start of a new player's process to a lobby that is drawn and takes touches. The budget is one second.

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fmt/format.h>
#include <memory>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

void launchToLobby(benchmark::State& state, const char* flags) {
    const fs::path probe = fs::read_symlink("/proc/self/exe").replace_filename("launch-probe");
    const fs::path data = fs::temp_directory_path() / fmt::format("zunovexa-launch-{}", getpid());
    const std::string command = fmt::format("'{}' --data '{}' {}", probe.string(), data.string(), flags);
    for ([[maybe_unused]] auto launch : state) {
        const Clock::time_point start = Clock::now();
        std::unique_ptr<std::FILE, decltype(&pclose)> output(popen(command.c_str(), "r"), pclose);
        const bool isReady = output && std::fgetc(output.get()) != EOF;
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        output.reset();
        fs::remove_all(data);
        if (!isReady) {
            state.SkipWithError("the lobby never came");
            break;
        }
    }
}

void inWallTime(benchmark::internal::Benchmark* benchmark) {
    benchmark->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(launchToLobby, liveBackend, "")->Apply(inWallTime);
BENCHMARK_CAPTURE(launchToLobby, deadBackend, "--dead-backend")->Apply(inWallTime);

} // namespace
