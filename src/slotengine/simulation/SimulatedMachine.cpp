/*
 * Builds a machine from the files in one folder. The level is parsed first, because its list of
 * bonus-game names decides which bonus files are loaded. A failure there or in the bonus games
 * yields no machine, whereas a folder without a jackpot file just gives a default-constructed
 * jackpot.
 */
#include "slotengine/simulation/SimulatedMachine.h"

#include "engine/files/FileSystem.h"
#include "slotengine/level/LevelManager.h"
#include "slotengine/level/LevelParser.h"

#include <filesystem>
#include <fmt/format.h>

namespace zx {
namespace {

JackpotSimulator loadJackpot(const std::string& folder) {
    std::error_code unreadable;
    // With the error code, a folder that cannot be opened gives an empty range instead of an
    // exception. Directory order is unspecified, so if several files match, which one is used is
    // not fixed.
    for (const auto& entry : std::filesystem::directory_iterator(folder, unreadable)) {
        const std::string name = entry.path().filename();
        if (name.starts_with("Jackpot") && name.ends_with(".json"))
            return JackpotSimulator(entry.path());
    }
    return {};
}

} // namespace

std::optional<SimulatedMachine> SimulatedMachine::load(const std::string& definitionPath) {
    const LevelParser parser;
    LevelManager levels(parser);
    if (!levels.load(definitionPath, kLevelIndex))
        return std::nullopt;

    const std::string folder = engine::folderOf(engine::files().resolve(definitionPath));
    SimulatedMachine machine{.level = levels.getLevelData(kLevelIndex), .jackpot = loadJackpot(folder)};
    if (!machine.bonusGames.loadBonusGameLayers(folder, machine.level->bonusGameNames, kLevelIndex))
        return std::nullopt;
    return machine;
}

std::string SimulatedMachine::getDefinitionPath(int levelIndex) {
    const std::string shipped = fmt::format("levels/level{}/LevelConfig.json", levelIndex);
    const std::string downloadable = engine::builtAssetsFolder() + "downloads/" + shipped;
    // A downloaded definition takes precedence. The shipped path is returned without a check that
    // it exists, so load has to deal with a missing file.
    return engine::files().exists(downloadable) ? downloadable : shipped;
}

} // namespace zx
