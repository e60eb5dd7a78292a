#pragma once

#include "core/queues/Command.h"
#include "engine/actions/Action.h"

// The post-spin steps that show, on the grid and the HUD, what the slot engine has already paid.
namespace zx {

class GridLayer;
class HudLayer;
class WinAnimationBuilder;
struct LevelServices;

// Plays the mystery tiles' reveal over the symbols that they turn into.
class MysteryCommand final : public Command {
public:
    MysteryCommand(const LevelServices& level, GridLayer& grid) : m_level(level), m_grid(grid) {}

private:
    void virtualStart() override;

    const LevelServices& m_level;
    GridLayer& m_grid;
};

// Starts the win presentation, and completes on the next frame; its cycle goes on until the node's actions are stopped.
class WinAnimationsCommand final : public Command {
public:
    WinAnimationsCommand(engine::Node& node, WinAnimationBuilder& builder) : m_node(node), m_builder(builder) {}

private:
    void virtualStart() override;

    engine::Node& m_node;
    WinAnimationBuilder& m_builder;
};

// Dresses the reels and the HUD for the free spins that start or resume, or else for the default mode again.
class ReelBgAndFreeSpinPanelCommand final : public Command {
public:
    ReelBgAndFreeSpinPanelCommand(const LevelServices& level, HudLayer& hud, GridLayer& grid, bool isStarting)
        : m_level(level), m_hud(hud), m_grid(grid), m_isStarting(isStarting) {}

private:
    void virtualStart() override;

    const LevelServices& m_level;
    HudLayer& m_hud;
    GridLayer& m_grid;
    bool m_isStarting;
};

// Keeps a player who was on the maximum bet there, after a new star has raised it.
class UpdatePlayerBetAfterLevelUpCommand final : public Command {
public:
    UpdatePlayerBetAfterLevelUpCommand(const LevelServices& level, HudLayer& hud) : m_level(level), m_hud(hud) {}

private:
    void virtualStart() override;

    const LevelServices& m_level;
    HudLayer& m_hud;
};

} // namespace zx
