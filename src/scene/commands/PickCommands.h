#pragma once

#include "core/queues/Command.h"

// The post-spin steps in which the player shapes the next pending change of mode. Each completes at once when that
// change is not of its kind.
namespace zx {

class GameModeManager;
struct LevelServices;

// A pick among chests decides the mode's free spins, or one of its multipliers.
class HiddenSelectionPopupCommand final : public Command {
public:
    explicit HiddenSelectionPopupCommand(GameModeManager& gameModes) : m_gameModes(gameModes) {}

private:
    void virtualStart() override;

    GameModeManager& m_gameModes;
};

// A pick among cards decides which mode starts.
class PickAGameModeCommand final : public Command {
public:
    explicit PickAGameModeCommand(LevelServices& level) : m_level(level) {}

private:
    void virtualStart() override;

    LevelServices& m_level;
};

} // namespace zx
