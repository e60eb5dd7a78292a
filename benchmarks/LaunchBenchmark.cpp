// From the start of a new player's process to a lobby that is drawn and takes touches. The budget is one second.
// From a tap on the first machine to its first drawn frame that takes a spin. The budget is half a second.

#include <array>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <memory>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Program = std::unique_ptr<std::FILE, decltype(&pclose)>;

// Waits for its end. False when it failed, as the probe does when anything logged an error.
bool endedWell(Program program) {
    return program && pclose(program.release()) == 0;
}

void launchToLobby(benchmark::State& state, const char* flags) {
    const fs::path probe = fs::read_symlink("/proc/self/exe").replace_filename("launch-probe");
    const fs::path data = fs::temp_directory_path() / fmt::format("zunovexa-launch-{}", getpid());
    const std::string command = fmt::format("'{}' --data '{}' {}", probe.string(), data.string(), flags);
    for ([[maybe_unused]] auto launch : state) {
        const Clock::time_point start = Clock::now();
        Program output(popen(command.c_str(), "r"), pclose);
        const bool isReady = output && std::fgetc(output.get()) != EOF;
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        const bool isWhole = endedWell(std::move(output));
        fs::remove_all(data);
        if (!isReady || !isWhole) {
            state.SkipWithError(isReady ? "the launch logged an error" : "the lobby never came");
            break;
        }
    }
}

// A returning player, whom no greeting holds up in the lobby.
constexpr std::string_view kReturningPlayer = R"(
file ModulePlacement/PlacementConfig.plist "<plist version=\"1.0\"><dict><key>results</key><array/></dict></plist>"
always "backend rows Placements []"
lobby
)";

void tapToLevel(benchmark::State& state) {
    const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path player = fs::temp_directory_path() / fmt::format("zunovexa-player-{}", getpid());
    const fs::path data = fs::temp_directory_path() / fmt::format("zunovexa-open-{}", getpid());
    const fs::path script = player.string() + ".play";
    std::ofstream(script) << kReturningPlayer;
    const std::string play =
        fmt::format("'{}' --data '{}' '{}'", (programs / "playtest").string(), player.string(), script.string());
    const std::string command =
        fmt::format("'{}' --data '{}' --open-level", (programs / "launch-probe").string(), data.string());
    if (std::system(play.c_str()) != 0)
        state.SkipWithError("the player could not be made");
    for ([[maybe_unused]] auto opening : state) {
        fs::copy(player, data, fs::copy_options::recursive);
        Program output(popen(command.c_str(), "r"), pclose);
        std::array<char, 64> line{};
        double milliseconds = 0;
        const bool isOpen = output && std::fgets(line.data(), line.size(), output.get()) &&
                            std::fgets(line.data(), line.size(), output.get()) &&
                            std::sscanf(line.data(), "%lf", &milliseconds) == 1;
        const bool isWhole = endedWell(std::move(output));
        fs::remove_all(data);
        if (!isOpen || !isWhole) {
            state.SkipWithError(isOpen ? "the opening logged an error" : "the machine never opened");
            break;
        }
        state.SetIterationTime(milliseconds / 1000);
    }
    fs::remove_all(player);
    fs::remove(script);
}

void inWallTime(benchmark::internal::Benchmark* benchmark) {
    benchmark->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(launchToLobby, liveBackend, "")->Apply(inWallTime);
BENCHMARK_CAPTURE(launchToLobby, deadBackend, "--dead-backend")->Apply(inWallTime);
BENCHMARK(tapToLevel)->Apply(inWallTime);

} // namespace
