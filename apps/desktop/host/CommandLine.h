/*
 * Sets up the options that the programs share and turns the result of parsing into an exit status.
 * The add functions only register references to the caller's variables, which are filled in by
 * parseCommandLine, so those variables must live until it returns.
 */
#pragma once

#include "host/HostOptions.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <cstdio>
#include <fmt/core.h>
#include <optional>

// What the programs' command lines share.
namespace host {

inline constexpr int kBadArguments = 2;

inline void addSizeOption(CLI::App& app, engine::Size& size) {
    const auto read = [&size](const std::string& text) {
        constexpr int kShortestSide = 64;
        constexpr int kLongestSide = 8192;
        int width = 0;
        int height = 0;
        char rest = 0;
        // The last %c catches anything after the height: "1600x900" reads two values, "1600x900p"
        // three and "1600" one. Five digits at most keep the numbers within an int.
        if (std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &rest) != 2 ||
            std::min(width, height) < kShortestSide || std::max(width, height) > kLongestSide)
            throw CLI::ValidationError("--size",
                                       fmt::format("wants WxH, each from {} to {}", kShortestSide, kLongestSide));
        // Set only after the checks, so a refused text leaves the default alone.
        size = {static_cast<double>(width), static_cast<double>(height)};
    };
    app.add_option_function<std::string>("--size", read, "The picture's size in pixels (1600x900)")->type_name("WxH");
}

inline void addHostOptions(CLI::App& app, HostOptions& options) {
    addSizeOption(app, options.frameSize);
    app.add_option("--data", options.dataFolder, "The folder for saved games")->type_name("DIR");
    app.add_option("--config", options.configFile, "A property list that names another backend")
        ->check(CLI::ExistingFile.description(""))
        ->type_name("FILE");
    app.add_flag("--offline", options.offline, "Play with no network");
}

// Says in one line what is wrong, and gives the exit status.
inline int refuseArguments(const CLI::App& app, std::string_view reason) {
    fmt::print(stderr, "{}: {}\n", app.get_name(), reason);
    return kBadArguments;
}

// The exit status, when the program should end here: after --help, or on bad arguments.
inline std::optional<int> parseCommandLine(CLI::App& app, int argc, const char* const* argv) {
    try {
        app.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& request) {
        // CLI::Success is itself a ParseError, so it must be caught first, or --help would be
        // refused as a bad argument. exit() prints the help and gives its status.
        return app.exit(request);
    } catch (const CLI::ParseError& error) {
        return refuseArguments(app, error.what());
    }
}

} // namespace host
