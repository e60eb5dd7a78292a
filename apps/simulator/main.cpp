#include "ProgressBar.h"
#include "WorkerPool.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/files/FileSystem.h"
#include "engine/files/PropertyList.h"
#include "slotengine/player/GameSettingsManager.h"
#include "slotengine/simulation/Logger.h"
#include "slotengine/simulation/PayoutSimulation.h"
#include "slotengine/simulation/ReportValidator.h"
#include "slotengine/simulation/SimulatedMachine.h"
#include "slotengine/simulation/SimulatorMultipleRunOutcomeStorage.h"
#include "slotengine/spin/RandomNumberGenerator.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <fmt/format.h>
#include <optional>
#include <random>

namespace zx {
namespace {

constexpr int kFailure = 1;
constexpr int kBadArguments = 2;

// Together these keep a run's totals far inside 64 bits.
constexpr std::int64_t kMaxSpins = 1'000'000'000;
constexpr std::int64_t kMaxBet = 100'000'000;
constexpr std::int64_t kMaxRuns = 1'000'000;
constexpr int kMaxJobs = 1024;

constexpr std::string_view kCatalogue = "ModuleLevelConfigResources/Configs/LevelsConfig.plist";

// A report built on fallback values would mislead, so any logged error is a failure.
bool anyError = false;

struct Arguments {
    int level = 0;
    std::string definition;
    std::optional<std::int64_t> spins;
    std::optional<std::int64_t> bet;
    std::optional<std::uint32_t> seed;
    std::optional<std::int64_t> runs;
    std::optional<int> jobs;
    bool toZero = false;
    bool noLevelUps = false;
    std::string output;
};

// The game's machines that have a definition, from 0 on, each with its number: "0 Fruit Parade".
std::vector<std::string> machineNames() {
    const engine::ValueList rows = engine::readPropertyList(kCatalogue)["results"].asList();
    std::vector<std::string> names;
    for (int level = 0;; ++level) {
        const auto row = std::ranges::find_if(rows, [&](const engine::Value& each) {
            return each["level"].isNumber() && each["level"].asInt() == level;
        });
        if (row == rows.end() || !engine::files().exists(SimulatedMachine::getDefinitionPath(level)))
            break;
        names.push_back(fmt::format("{} {}", level, (*row)["LevelName"].asString()));
    }
    if (names.empty())
        engine::log::error("{}: \"results\" names no machine with a definition", kCatalogue);
    return names;
}

void declareOptions(CLI::App& app, Arguments& arguments) {
    const auto upTo = [](std::int64_t max) { return CLI::Range(std::int64_t{1}, max); };

    const std::vector<std::string> machines = machineNames();
    auto* machine = app.add_option_group("Machine");
    machine
        ->add_option("--level", arguments.level,
                     fmt::format("One of the game's machines: {}", fmt::join(machines, ", ")))
        ->check(CLI::Range(0, static_cast<int>(machines.size()) - 1));
    machine->add_option("--definition", arguments.definition, "A level definition, with its bonus files beside it")
        ->type_name("FILE");
    machine->require_option(1);

    app.add_option("--spins", arguments.spins, "Paid spins in each run")->check(upTo(kMaxSpins));
    app.add_option("--bet", arguments.bet, "The bet of every spin")->check(upTo(kMaxBet));
    app.add_option("--seed", arguments.seed, "The same seed gives the same report");
    app.add_option("--runs", arguments.runs, "Runs to play, each as a new player")->check(upTo(kMaxRuns));
    app.add_option("-j,--jobs", arguments.jobs, "Runs to play at once; as many as there are cores by default")
        ->check(CLI::Range(1, kMaxJobs));
    app.add_flag("--to-zero", arguments.toZero, "End a run when the credits no longer cover a spin");
    app.add_flag("--no-level-ups", arguments.noLevelUps, "Leave out experience and the coins that level-ups pay");
    app.add_option("--output", arguments.output, "Also write the report to this file")->type_name("FILE");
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

// What every run of one invocation plays.
struct Setup {
    const GameSettingsManager& settings;
    const SimulatedMachine& machine;
    SimulationOptions options;
    std::uint32_t seed = 0;
};

// A run's draws depend on the seed and the run's number alone, whichever worker plays it and whatever it played before.
// The first run is always the first that its process plays, and draws straight on from the seed, as a single run does.
void seedRun(std::uint32_t seed, std::int64_t run) {
    if (run == 0)
        return;
    std::seed_seq sequence{seed, static_cast<std::uint32_t>(run), static_cast<std::uint32_t>(run >> 32)};
    std::uint32_t first = 0;
    sequence.generate(&first, &first + 1);
    RandomNumberGenerator::seed(first);
}

// Null when the run went wrong, which is logged.
std::unique_ptr<PayoutSimulation> playRun(const Setup& setup, std::int64_t run,
                                          const std::function<void(double)>& onProgress) {
    seedRun(setup.seed, run);
    auto simulation = std::make_unique<PayoutSimulation>(setup.machine, setup.settings, setup.options);
    const auto showProgress = [&](std::int64_t spins) {
        onProgress(static_cast<double>(spins) / static_cast<double>(setup.options.paidSpins));
    };
    if (!simulation->run(showProgress) || anyError)
        return nullptr;
    if (!ReportValidator(simulation->getResults(), simulation->getPlayer()).validateReport()) {
        engine::log::error("the wins and bets of run {} do not add up", run + 1);
        return nullptr;
    }
    return simulation;
}

std::optional<RunFigures> playRunForFigures(const Setup& setup, std::int64_t run,
                                            const std::function<void(double)>& onProgress) {
    const auto simulation = playRun(setup, run, onProgress);
    if (!simulation)
        return std::nullopt;
    const SimulatorOutcomeStorage& results = simulation->getResults();
    return RunFigures{
        .spins = results.getSpinsCount(),
        .stars = simulation->getPlayer().getStars(),
        .returnToPlayer = results.getRtpInPercents(),
        .winFromSpecialGameModes = results.getWinForSpecialGameModesInPercents(),
        .winFrequency = results.getWinFrequencyInPercents(),
    };
}

bool printReport(const Logger& logger, const Arguments& arguments) {
    fmt::print("{}", logger.getReport());
    return arguments.output.empty() || logger.exportOutputLogFile();
}

bool reportOneRun(const Setup& setup, const Arguments& arguments) {
    std::unique_ptr<PayoutSimulation> simulation;
    {
        ProgressBar bar;
        simulation = playRun(setup, 0, [&](double progress) { bar.show(progress); });
    }
    if (!simulation)
        return false;
    Logger logger(absolute(arguments.output), setup.settings, simulation->getResults(), simulation->getPlayer());
    logger.displayReport(setup.options.toZero, setup.options.autoMaxBet);
    return printReport(logger, arguments);
}

bool reportRuns(const Setup& setup, const Arguments& arguments, std::int64_t runs) {
    std::optional<std::vector<RunFigures>> figures;
    {
        ProgressBar bar;
        const auto playOne = [&](std::int64_t run, const std::function<void(double)>& onProgress) {
            return playRunForFigures(setup, run, onProgress);
        };
        figures = WorkerPool::play(runs, arguments.jobs.value_or(WorkerPool::countCores()), playOne,
                                   [&](double progress) { bar.show(progress); });
    }
    if (!figures)
        return false;

    SimulatorMultipleRunOutcomeStorage summary;
    for (const RunFigures& run : *figures)
        summary.addSimulationOutcome(run.spins, run.stars, run.returnToPlayer, run.winFromSpecialGameModes,
                                     run.winFrequency);

    // This report reads the runs' figures alone, but a logger is made over the results of a run.
    const PayoutSimulation unplayed(setup.machine, setup.settings, setup.options);
    Logger logger(absolute(arguments.output), setup.settings, unplayed.getResults(), unplayed.getPlayer());
    logger.displayMultipleRunReport(summary.getMultipleSimulationsOutcome(), setup.options.autoMaxBet,
                                    setup.options.bet);
    return printReport(logger, arguments);
}

bool simulate(const Arguments& arguments) {
    engine::log::setErrorObserver([](std::string_view) { anyError = true; });

    const std::uint32_t seed = arguments.seed.value_or(std::random_device("/dev/urandom")());
    engine::fixSeeds(seed);

    const GameSettingsManager settings;
    const auto machine =
        SimulatedMachine::load(arguments.definition.empty() ? SimulatedMachine::getDefinitionPath(arguments.level)
                                                            : absolute(arguments.definition));
    if (!machine || anyError)
        return false;

    const SimulationSettings& defaults = settings.getSimulationSettings();
    const Setup setup{
        .settings = settings, .machine = *machine, .options = makeOptions(arguments, defaults), .seed = seed};
    const std::int64_t runs = arguments.runs.value_or(setup.options.toZero ? defaults.runsTo0 : 1);
    return runs == 1 ? reportOneRun(setup, arguments) : reportRuns(setup, arguments, runs);
}

} // namespace
} // namespace zx

int main(int argc, char** argv) {
    CLI::App app("Measures what a slot machine pays a casino player.", "slot-sim");
    engine::files().setResourceRoot(engine::builtAssetsFolder() + "resources/");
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
