/*
 * Measures how fast whole slot machine simulations run, and sets beside them the cost of a bare
 * spin on the yardstick level. Both benchmarks fix seeds and resource folders through
 * loadSettings, load a machine definition by level number and report spins as a rate, so their
 * figures can be compared directly. BareSpin turns the level's tile weights into running totals
 * once, in its constructor, so that a spin only draws a grid and walks the lines.
 */
#include "engine/base/Clock.h"
#include "engine/files/FileSystem.h"
#include "slotengine/level/LevelData.h"
#include "slotengine/player/GameSettingsManager.h"
#include "slotengine/rules/WinRules.h"
#include "slotengine/simulation/PayoutSimulation.h"
#include "slotengine/simulation/SimulatedMachine.h"
#include "slotengine/spin/RandomStream.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

constexpr int kYardstickLevel = 0; // Fruit Parade: 5x3, 20 lines

// The static is built on the first call, after the seeds and the resource root are set. Later
// calls fix the seeds again and return the same object.
const zx::GameSettingsManager& loadSettings() {
    engine::fixSeeds(1);
    engine::files().setResourceRoot(engine::builtAssetsFolder() + "resources/");
    static const zx::GameSettingsManager settings;
    return settings;
}

// A whole run as slot-sim plays it, features and final statistics included. Every spin counts, free spins too.
void simulateMachine(benchmark::State& state) {
    const zx::GameSettingsManager& settings = loadSettings();
    const auto machine =
        zx::SimulatedMachine::load(zx::SimulatedMachine::getDefinitionPath(static_cast<int>(state.range(0))));
    if (!machine)
        return state.SkipWithError("the definition did not load");

    double spins = 0;
    for (auto _ : state) {
        zx::PayoutSimulation simulation(*machine, settings,
                                        {.paidSpins = state.range(1), .bet = 10'000, .levelUps = state.range(2) != 0});
        simulation.run();
        spins += static_cast<double>(simulation.getResults().getSpinsCount());
    }

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["spins"] = benchmark::Counter(spins, benchmark::Counter::kIsRate);
    // Linux gives ru_maxrss in kilobytes. It is the peak of the whole process, so a later run
    // cannot show less than an earlier one.
    state.counters["process_peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}

// Level 0 is the yardstick: at least 600,000 spins a second.
BENCHMARK(simulateMachine)
    ->ArgNames({"level", "spins", "level_ups"})
    ->ArgsProduct({{0, 1, 2, 3, 4}, {1'000'000}, {1}})
    ->Args({kYardstickLevel, 1'000'000, 0})
    ->Unit(benchmark::kSecond);

// What a spin of the yardstick's base game costs at the least: its grid drawn from its weighted strips and its lines
// walked from the left, wilds standing in, with no records kept. The simulation's spins are measured against it.
class BareSpin {
public:
    // Keeps a reference to the level's winlines, so the level has to outlive this object.
    explicit BareSpin(const zx::LevelData& level) : m_lines(*level.gameModes.at("Default").winlines) {
        const zx::GameModeData& base = level.gameModes.at("Default");
        // The first tile's weights set the number of reels, which may not exceed kMaxCount, the
        // first dimension of m_grid.
        m_reels.resize(base.tiles.front().weights.size());
        for (const zx::SlotTile& tile : base.tiles) {
            // m_isWild and m_pays are filled by position but read by tile.index, so a tile's index
            // has to equal its place in base.tiles.
            m_isWild.push_back(tile.flags.wild);
            auto& pays = m_pays.emplace_back(kMaxCount + 1, 0);
            for (const int count : tile.winRule ? tile.winRule->getPayTableWinCounts() : std::vector<int>{})
                pays.at(count) = count;
            for (std::size_t reel = 0; reel < m_reels.size(); ++reel) {
                // Tiles without weight are left out, so the running totals rise: weights 2, 0 and
                // 3 give the sums 2 and 5.
                if (tile.weights[reel] <= 0.0f)
                    continue;
                Strip& strip = m_reels[reel];
                strip.total += tile.weights[reel];
                strip.sums.push_back(strip.total);
                strip.tiles.push_back(tile.index);
            }
        }
    }

    std::int64_t spin(zx::RandomStream& random) {
        for (std::size_t reel = 0; reel < m_reels.size(); ++reel) {
            const Strip& strip = m_reels[reel];
            for (int row = 0; row < kRows; ++row) {
                const double draw = random.getRandomNumber(0.0, strip.total);
                std::size_t passed = 0;
                // The number of totals at or below the draw is the index of the drawn tile: with
                // sums 2 and 5, a draw of 1.9 gives 0 and a draw of 2 gives 1. The min below keeps
                // a draw equal to the total on the last tile.
                for (const double sum : strip.sums)
                    passed += sum <= draw;
                m_grid[reel][row] = strip.tiles[std::min(passed, strip.tiles.size() - 1)];
            }
        }

        std::int64_t paid = 0;
        for (const zx::Winline& line : m_lines) {
            // The paying tile is the first from the left that is not wild. A line of wilds alone
            // ends on the last reel's wild and pays by that tile's table.
            int paying = m_grid[0][line[0]];
            for (std::size_t reel = 1; m_isWild[paying] && reel < m_reels.size(); ++reel)
                paying = m_grid[reel][line[reel]];
            std::size_t count = 0;
            // Wild, A, A, B, A pays as A and stops at B with a count of 3, so it adds
            // m_pays[A][3].
            while (count < m_reels.size() &&
                   (m_grid[count][line[count]] == paying || m_isWild[m_grid[count][line[count]]]))
                ++count;
            paid += m_pays[paying][count];
        }
        return paid;
    }

private:
    static constexpr int kRows = 3;
    static constexpr int kMaxCount = 5;

    struct Strip {
        double total = 0.0;
        std::vector<double> sums;
        std::vector<int> tiles;
    };

    const zx::Winlines& m_lines;
    std::vector<Strip> m_reels;
    std::vector<bool> m_isWild;
    std::vector<std::vector<std::int64_t>> m_pays;
    int m_grid[kMaxCount][kRows] = {};
};

void bareSpin(benchmark::State& state) {
    loadSettings();
    const auto machine = zx::SimulatedMachine::load(zx::SimulatedMachine::getDefinitionPath(kYardstickLevel));
    if (!machine)
        return state.SkipWithError("the definition did not load");

    BareSpin bare(*machine->level);
    zx::RandomStream random(1);
    std::int64_t paid = 0;
    for (auto _ : state)
        paid += bare.spin(random);
    // Using the sum keeps the optimiser from dropping the spins as dead work.
    benchmark::DoNotOptimize(paid);
    state.counters["spins"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

BENCHMARK(bareSpin);

} // namespace
