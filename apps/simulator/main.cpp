#include "ProgressBar.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/files/FileSystem.h"
#include "slotengine/player/GameSettingsManager.h"
#include "slotengine/simulation/Logger.h"
#include "slotengine/simulation/PayoutSimulation.h"
#include "slotengine/simulation/ReportValidator.h"
#include "slotengine/simulation/SimulatedMachine.h"
#include "slotengine/simulation/SimulatorMultipleRunOutcomeStorage.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <fmt/core.h>
#include <optional>

namespace zx {
namespace {

constexpr int kFailure = 1;
constexpr int kBadArguments = 2;

// Together these keep a run's totals far inside 64 bits.
constexpr std::int64_t kMaxSpins = 1'000'000'000;
constexpr std::int64_t kMaxBet = 100'000'000;
constexpr std::int64_t kMaxRuns = 1'000'000;

struct Arguments {
    int level = 0;
    std::string definition;
    std::optional<std::int64_t> spins;
    std::optional<std::int64_t> bet;
    std::optional<std::uint32_t> seed;
    std::optional<std::int64_t> runs;
    bool toZero = false;
    bool noLevelUps = false;
    std::string output;
};

void declareOptions(CLI::App& app, Arguments& arguments) {
    const auto upTo = [](std::int64_t max) { return CLI::Range(std::int64_t{1}, max); };

    auto* machine = app.add_option_group("Machine");
    machine->add_option("--level", arguments.level, "One of the game's machines, from 0")
        ->check(CLI::NonNegativeNumber);
    machine->add_option("--definition", arguments.definition, "A level definition, with its bonus files beside it");
    machine->require_option(1);

    app.add_option("--spins", arguments.spins, "Paid spins in each run")->check(upTo(kMaxSpins));
    app.add_option("--bet", arguments.bet, "The bet of every spin")->check(upTo(kMaxBet));
    app.add_option("--seed", arguments.seed, "The same seed gives the same report");
    app.add_option("--runs", arguments.runs, "Runs to play, each as a new player")->check(upTo(kMaxRuns));
    app.add_flag("--to-zero", arguments.toZero, "End a run when the credits no longer cover a spin");
    app.add_flag("--no-level-ups", arguments.noLevelUps, "Leave out experience and the coins that level-ups pay");
    app.add_option("--output", arguments.output, "Also write the report to this file");
    app.footer("Defaults come from \"SimulationSettings\" in data/GameSettings.json.");
}

std::string absolute(const std::string& path) {
    return path.empty() ? path : std::filesystem::absolute(path).string();
}

SimulationOptions makeOptions(const Arguments& arguments, const SimulationSettings& defaults) {
    return {
        .paidSpins = arguments.spins.value_or(defaults.spinCount),
        .bet = arguments.bet.value_or(defaults.betAmount),
        .autoMaxBet = defaults.isAutoMaxBetOn && !arguments.bet,
        .toZero = arguments.toZero,
        .levelUps = !arguments.noLevelUps,
        .pickAGameModeChoiceIndex = defaults.pickAGameModeChoiceIndex,
    };
}

// Gives the last run, or null when one went wrong.
std::unique_ptr<PayoutSimulation> playRuns(const SimulatedMachine& machine, const GameSettingsManager& settings,
                                           const SimulationOptions& options, std::int64_t runs,
                                           SimulatorMultipleRunOutcomeStorage& summary) {
    ProgressBar bar;
    std::unique_ptr<PayoutSimulation> simulation;
    for (std::int64_t run = 0; run < runs; ++run) {
        simulation = std::make_unique<PayoutSimulation>(machine, settings, options);
        const auto showProgress = [&](double spins) { bar.show((run + spins / options.paidSpins) / runs); };
        if (!simulation->run(showProgress))
            return nullptr;

        const SimulatorOutcomeStorage& results = simulation->getResults();
        if (!ReportValidator(results, simulation->getPlayer()).validateReport()) {
            engine::log::error("the wins and bets of run {} do not add up", run + 1);
            return nullptr;
        }
        summary.addSimulationOutcome(results.getSpinsCount(), simulation->getPlayer().getStars(),
                                     results.getRtpInPercents(), results.getWinForSpecialGameModesInPercents(),
                                     results.getWinFrequencyInPercents());
    }
    return simulation;
}

bool simulate(const Arguments& arguments) {
    // A report built on fallback values would mislead, so any logged error is a failure.
    static bool anyError = false;
    engine::log::setErrorObserver([](std::string_view) { anyError = true; });

    if (arguments.seed)
        engine::fixSeeds(*arguments.seed);
    engine::files().setResourceRoot(engine::builtAssetsFolder() + "resources/");

    const GameSettingsManager settings;
    const auto machine =
        SimulatedMachine::load(arguments.definition.empty() ? SimulatedMachine::getDefinitionPath(arguments.level)
                                                            : absolute(arguments.definition));
    if (!machine || anyError)
        return false;

    const SimulationSettings& defaults = settings.getSimulationSettings();
    const SimulationOptions options = makeOptions(arguments, defaults);
    const std::int64_t runs = arguments.runs.value_or(options.toZero ? defaults.runsTo0 : 1);
    SimulatorMultipleRunOutcomeStorage summary;
    const auto lastRun = playRuns(*machine, settings, options, runs, summary);
    if (!lastRun || anyError)
        return false;

    Logger logger(absolute(arguments.output), settings, lastRun->getResults(), lastRun->getPlayer());
    if (runs == 1)
        logger.displayReport(options.toZero, options.autoMaxBet);
    else
        logger.displayMultipleRunReport(summary.getMultipleSimulationsOutcome(), options.autoMaxBet, options.bet);
    fmt::print("{}", logger.getReport());
    return arguments.output.empty() || logger.exportOutputLogFile();
}

} // namespace
} // namespace zx

int main(int argc, char** argv) {
    CLI::App app("Measures what a slot machine pays a casino player.", "slot-sim");
    zx::Arguments arguments;
    zx::declareOptions(app, arguments);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "slot-sim: {} (see --help)\n", error.what());
        return zx::kBadArguments;
    }
    return zx::simulate(arguments) ? 0 : zx::kFailure;
}
