/*
 * Each command here reads the level's state, updates the grid, the HUD or the win animations, and
 * then completes. Those that start actions complete through an action of their own, while the bet
 * update completes directly.
 */
#include "scene/commands/PresentationCommands.h"

#include "engine/actions/Actions.h"
#include "scene/LevelServices.h"
#include "scene/grid/GridLayer.h"
#include "scene/hud/HudLayer.h"
#include "scene/wins/WinAnimationBuilder.h"
#include "slotengine/player/PlayerProgressManager.h"

namespace zx {

using namespace engine;

void MysteryCommand::virtualStart() {
    const std::vector<MysteryTileData> tiles = m_level.spinner.getSimulationGrid().getMysteryTileContainer();
    TilePositions positions;
    positions.reserve(tiles.size());
    for (const MysteryTileData& tile : tiles)
        positions.push_back(tile.position);

    // The reveal may call back at once, and the later steps must find the symbols replaced.
    m_grid.displayMysteryTileSpineAnimations(positions,
                                             whileAlive(this, [this] { m_grid.runAction(act::call(completion())); }));
    for (const MysteryTileData& tile : tiles)
        m_grid.replaceNonStackedSpinItemAtPosition(tile.revealed, tile.position);
}

void WinAnimationsCommand::virtualStart() {
    m_builder.runWinAnimations();
    m_node.runAction(m_builder.createCycleThroughEachWinAnimation());
    m_node.runAction(act::call(completion()));
}

void ReelBgAndFreeSpinPanelCommand::virtualStart() {
    std::string modeName = GameMode::m_defaultGameModeName;
    // Only a start looks at the transition; when free spins end, the default mode's name stands
    // and the spin panel is not set up anew.
    if (const auto& transition = m_level.gameModes.getUpdatedTransitions().getStartingOrResumingTransition();
        m_isStarting && transition) {
        modeName = transition->targetMode->getName();
        m_hud.reinitSpinPanel(transition->targetMode->getMultiplier());
    }
    // The two changes run side by side, and the command completes once the longer one is over.
    m_grid.runAction(act::sequence(
        {act::spawn({m_grid.getSpinlineBgUpdateAction(modeName), m_hud.getFreeSpinPanelAction(m_isStarting)}),
         act::call(completion())}));
}

void UpdatePlayerBetAfterLevelUpCommand::virtualStart() {
    const auto mode = m_level.gameModes.getCurrentGameMode();
    // The HUD's button tells whether the player was on the maximum. Modes with free spins or a
    // fixed bet keep the bet they have.
    if (!mode->hasFreeSpins() && !mode->getProperty<FixedBetProperty>() && m_hud.isMaxBetBtnSelected()) {
        m_level.player.setToMaxBet();
        m_hud.updateBet();
    }
    complete();
}

} // namespace zx
