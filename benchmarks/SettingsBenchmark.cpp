#include "engine/files/Settings.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fmt/format.h>
#include <unistd.h>

namespace {

// The player's record is eight keys, and it is saved several times a spin.
void writeAndFlushEightSettings(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("zunovexa-settings-{}", getpid());
    std::filesystem::create_directories(folder);
    {
        engine::Settings settings;
        settings.open((folder / "settings.db").string());
        int value = 0;
        for (auto _ : state) {
            for (int key = 0; key < 8; ++key)
                settings.setString(fmt::format("key{}", key), std::to_string(++value));
            settings.flush();
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(writeAndFlushEightSettings)->Unit(benchmark::kMillisecond);

} // namespace
