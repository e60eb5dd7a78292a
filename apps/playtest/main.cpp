/*
 * Reads the command line, loads the script it names, then parses again with the script's own
 * options in front, and runs the script with the result. Failures thrown on the way are reported
 * as refused arguments.
 */
#include "Runner.h"
#include "host/CommandLine.h"

namespace {

using namespace playtest;

// The set sorts the usages and drops duplicates.
std::string listOfLines() {
    std::set<std::string> usages;
    for (const Command& command : Commands::all())
        usages.insert(command.usage);
    return fmt::format("Script lines (see docs/playtest.md):\n  {}", fmt::join(usages, "\n  "));
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    std::string scriptPath;
    CLI::App app("Plays the game from a script, with no window and on a fake clock.", "playtest");
    // An option given twice takes its last value, which the second parse relies on: --seed 5 in
    // the script and --seed 7 on the command line give 7.
    app.option_defaults()->take_last();
    host::addHostOptions(app, options.host);
    app.add_option("--seed", options.seed, "Fixes every generator (1)");
    app.add_option("--time", options.startTime, "The clock at the start, in epoch seconds")
        ->check(CLI::Range(0.0, 1e11));
    app.add_option("--tz", options.timeZone, "The time zone (UTC)");
    app.add_option("SCRIPT", scriptPath, "The script; - for standard input")->required();
    app.footer(listOfLines());
    // This first parse is needed to learn the script's path.
    if (const auto status = host::parseCommandLine(app, argc, argv))
        return *status;

    try {
        const Script script = Script::read(scriptPath);
        // The script's own options go first, so that the command line overrides them.
        std::vector<const char*> arguments{argv[0]};
        for (const std::string& word : script.options)
            arguments.push_back(word.c_str());
        arguments.insert(arguments.end(), argv + 1, argv + argc);
        if (const auto status = host::parseCommandLine(app, static_cast<int>(arguments.size()), arguments.data()))
            return *status;
        return runScript(script, options);
    } catch (const Failure& failure) {
        return host::refuseArguments(app, failure.what());
    }
}
