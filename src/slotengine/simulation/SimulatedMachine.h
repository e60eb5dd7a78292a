#pragma once

#include "slotengine/bonus/BonusGamesManager.h"
#include "slotengine/jackpot/JackpotSimulator.h"

#include <memory>
#include <optional>
#include <string>

namespace zx {

struct LevelData;

// Everything that decides what one slot machine pays.
struct SimulatedMachine {
    // The index under which `bonusGames` keeps the machine's values.
    static constexpr int kLevelIndex = 0;

    // Reads a definition, and the bonus-game files and "Jackpot<N>.json" beside it. Nothing, with a logged error, when
    // the definition is missing or broken.
    static std::optional<SimulatedMachine> load(const std::string& definitionPath);

    // The definition of one of the game's own levels in the built assets, shipped or downloadable.
    static std::string getDefinitionPath(int levelIndex);

    std::shared_ptr<const LevelData> level;
    BonusGamesManager bonusGames;
    JackpotSimulator jackpot;
};

} // namespace zx
