// slot-sim as its users run it: spins a second on one core and on all of them, and the peak memory of a long run.

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <optional>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kYardstickLevel = 0;

struct Finished {
    double seconds = 0.0;
    double peakMegabytes = 0.0;
    double spins = 0.0; // every spin of the report, free spins too
};

// The last "Total Spins: N" of a report.
double readTotalSpins(const std::string& report) {
    const std::string label = "Total Spins: ";
    const auto at = report.rfind(label);
    std::string digits;
    for (auto c = at == std::string::npos ? report.end() : report.begin() + at + label.size();
         c != report.end() && (std::isdigit(static_cast<unsigned char>(*c)) || *c == ','); ++c) {
        if (*c != ',')
            digits += *c;
    }
    return digits.empty() ? 0.0 : std::stod(digits);
}

std::optional<Finished> runSlotSim(const std::vector<std::string>& options) {
    const fs::path program = fs::read_symlink("/proc/self/exe").replace_filename("slot-sim");
    const fs::path report = fs::temp_directory_path() / fmt::format("zunovexa-sim-{}.txt", getpid());
    std::vector<std::string> words{program.string()};
    words.insert(words.end(), options.begin(), options.end());
    std::vector<char*> arguments;
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, report.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const Clock::time_point start = Clock::now();
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, program.c_str(), &files, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (spawned != 0)
        return std::nullopt;

    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    Finished finished{.seconds = std::chrono::duration<double>(Clock::now() - start).count(),
                      .peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024};
    std::stringstream text;
    text << std::ifstream(report).rdbuf();
    fs::remove(report);
    finished.spins = readTotalSpins(text.str());
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || finished.spins <= 0)
        return std::nullopt;
    return finished;
}

// Runs of a million paid spins of the yardstick's machine: one, or one for every core, played side by side.
void spinsPerSecond(benchmark::State& state) {
    const int runs = state.range(0) == 0 ? static_cast<int>(std::max(1U, std::thread::hardware_concurrency()))
                                         : static_cast<int>(state.range(0));
    double spins = 0.0;
    double seconds = 0.0;
    for ([[maybe_unused]] auto run : state) {
        const auto finished = runSlotSim({"--level", std::to_string(kYardstickLevel), "--spins", "1000000",
                                          "--no-level-ups", "--seed", "1", "--runs", std::to_string(runs)});
        if (!finished) {
            state.SkipWithError("slot-sim failed");
            break;
        }
        state.SetIterationTime(finished->seconds);
        spins += finished->spins;
        seconds += finished->seconds;
    }
    state.counters["runs"] = runs;
    state.counters["spins_per_s"] = seconds > 0 ? spins / seconds : 0.0;
}

BENCHMARK(spinsPerSecond)->ArgName("runs")->Arg(1)->Arg(0)->UseManualTime()->Iterations(3)->Unit(benchmark::kSecond);

// The peak memory of one run, which must not grow with its spins.
void peakMemory(benchmark::State& state) {
    for ([[maybe_unused]] auto run : state) {
        const auto finished = runSlotSim(
            {"--level", std::to_string(state.range(0)), "--spins", std::to_string(state.range(1)), "--seed", "1"});
        if (!finished) {
            state.SkipWithError("slot-sim failed");
            break;
        }
        state.SetIterationTime(finished->seconds);
        state.counters["peak_MB"] = finished->peakMegabytes;
        state.counters["spins_per_s"] = finished->spins / finished->seconds;
    }
}

BENCHMARK(peakMemory)
    ->ArgNames({"level", "spins"})
    ->ArgsProduct({{kYardstickLevel}, {10'000'000, 100'000'000}})
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

} // namespace
