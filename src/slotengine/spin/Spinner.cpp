/*
 * Runs each spin as a fixed chain over one shared grid: draw the tiles, steer them when in the
 * game, resolve mysteries and multipliers, then detect wins, tap tiles, rubies, triggers and
 * meters. A change of the manager's current mode must come first, since it hands the parts their
 * shape, tiles and win lines. The transitions of triggers and meters are merged only when asked
 * for.
 */
#include "slotengine/spin/Spinner.h"

#include "slotengine/SlotEngineEvents.h"
#include "slotengine/meters/IMeterSerialiser.h"
#include "slotengine/modes/GameModeManager.h"
#include "slotengine/outcome/IOutcomeStorage.h"

#include <algorithm>
#include <fmt/format.h>

namespace zx {

Spinner::Spinner(GameModeManager& gameModeManager, IOutcomeStorage& outcomeStorage, IMeterSerialiser& meterSerialiser,
                 bool inGame)
    : m_gameModeManager(gameModeManager),
      m_outcomeStorage(outcomeStorage),
      m_meterSerialiser(meterSerialiser),
      m_inGame(inGame) {
    m_modeChanges =
        engine::listen(kGameModeChanged, kDefaultPriority, [this](const auto& mode) { onGameModeChanged(mode); });
}

void Spinner::onGameModeChanged(const std::shared_ptr<GameMode>& mode) {
    if (mode != m_gameModeManager.getCurrentGameMode())
        return; // another manager's, such as a simulation's

    // This may free the old level, so no spin may run until the calls below have pointed the parts
    // at the new lists.
    m_levelData = m_gameModeManager.getLevelData();
    const auto& tiles = m_gameModeManager.getCurrentTiles();
    const auto& rowCounts = m_gameModeManager.getCurrentRowCounts();
    const auto& winlines = m_gameModeManager.getCurrentWinlines();
    const auto& triggers = m_gameModeManager.getCurrentTriggers();

    m_meterSerialiser.setGameModeName(mode->getName());
    m_slotGrid.configure(rowCounts);
    m_emptySpacer.configure(winlines, mode->hasEmptySpace());
    m_simulationGrid.configure(rowCounts);
    m_winDetector.setWinlines(winlines);
    m_triggerDetector.setWinlines(winlines);
    m_triggerDetector.setTriggers(triggers);
    m_meterDetector.setMeters(m_gameModeManager.getCurrentMeters());
    m_tensionDetector.setWinlines(winlines);
    m_tensionDetector.setTriggers(triggers);
    m_tileGenerator.setCurrentTiles(tiles);
    m_rubyDetector.setTiles(tiles);
    // Tap tiles at indices 2 and 5 give the mask 36. An index past 63 sets every bit, so the quick
    // test then leans towards a full search.
    m_tapTileIndices = SlotGrid::indicesOf(tiles, [](const SlotTile& tile) { return tile.flags.tapTile != nullptr; });
    m_stickyTileProcessor.reset(rowCounts, tiles);
    m_nudger.setWinlines(winlines);
    m_nudger.reset();
    m_outcomeStorage.setCurrentGameMode(mode);
}

void Spinner::spin(float rewardMultiplier, RigType rigType) {
    drawGrid(rigType);
    if (m_inGame)
        steerGrid(rigType);
    m_simulationGrid.extractMysteryAndMultiplierTiles(m_slotGrid, m_stickyTileProcessor);
    if (m_inGame)
        m_simulationGrid.normaliseGrid();

    m_winDetector.detectWins(m_slotGrid);
    extractTapTiles();
    processDetectedWins(rewardMultiplier);
    m_rubyDetector.detectRubies(m_slotGrid);
    m_triggerDetector.detectTriggers(m_slotGrid);
    m_meterDetector.detectMeterTriggers(m_slotGrid);
}

// Stickies are written last, so they cover what the strips drew; the second extraction brings the
// nudged result into the grid before that.
void Spinner::drawGrid(RigType rigType) {
    m_emptySpacer.setRigged(rigType != RigType::None);
    m_simulationGrid.generateGrid();
    m_simulationGrid.extractSlotGrid(m_slotGrid);
    if (m_gameModeManager.hasClassicNudgeTiles()) {
        m_nudger.applyNudging();
        m_simulationGrid.extractSlotGrid(m_slotGrid);
    }
    m_stickyTileProcessor.applyExistingStickies(m_slotGrid);
}

void Spinner::steerGrid(RigType rigType) {
    m_rigger.reset();
    if (rigType != RigType::None)
        m_rigger.applyRigging(rigType);
    m_tensionDetector.detectTension(m_slotGrid);
}

// The grid shows only the current mode's tiles, and seldom a tap tile among them.
void Spinner::extractTapTiles() {
    // findPositions() clears the list too, but it is skipped when the summaries rule tap tiles
    // out, and the last spin's positions would then remain.
    m_tapTilePositions.clear();
    if (m_slotGrid.mayShowAnyIndex(m_tapTileIndices))
        m_slotGrid.findPositions(m_tapTilePositions,
                                 [](const SlotTile& tile) { return tile.flags.tapTile != nullptr; });
}

// Without a win nothing is added to the store and no new sticky is born. Otherwise rewards are
// scaled before the wins are stored, and winning tiles turn sticky only now, after this spin's
// stickies were applied.
void Spinner::processDetectedWins(float rewardMultiplier) {
    const std::vector<WinData>& wins = m_winDetector.getWinDataArray();
    if (wins.empty())
        return;

    m_simulationGrid.applyExpandedTilesInMultiplierTilesContainer(m_winDetector.getExpandedTileContainer());
    if (rewardMultiplier > 1.0f)
        m_winDetector.applyRewardMultiplier(rewardMultiplier);
    m_winDetector.applyWinMultipliers(m_simulationGrid.getMultiplierTileContainer(), m_slotGrid);
    m_outcomeStorage.addWin(wins);
    m_stickyTileProcessor.detectNewStickyTiles(m_slotGrid, wins);
}

std::vector<TriggerTransition> Spinner::getTriggerTransitions() const {
    std::vector<TriggerTransition> transitions = m_triggerDetector.getTriggerTransitions();
    const auto& fromMeters = m_meterDetector.getMeterTransitions();
    transitions.insert(transitions.end(), fromMeters.begin(), fromMeters.end());
    // Equal priorities keep their order, triggers before meters: trigger priorities 5 and 1 with a
    // meter's 5 come out as trigger 5, meter 5, trigger 1.
    std::ranges::stable_sort(transitions, std::ranges::greater{}, &TriggerTransition::priority);
    return transitions;
}

void Spinner::setTeaserStripMultiplier(double multiplier) {
    m_tileGenerator.setTeaserStripMultiplier(multiplier);
    // The teaser weights are worked out while the tables are built, so a new multiplier needs a
    // rebuild. This also forgets the chosen mystery replacement.
    m_tileGenerator.setCurrentTiles(m_gameModeManager.getCurrentTiles());
}

std::string Spinner::getGridTileNames() const {
    std::string text;
    for (int row = 0; row < m_slotGrid.getMaxRows(); ++row) {
        text += fmt::format("{}row {} ", row > 0 ? "\n" : "", row + 1);
        for (int reel = 0; reel < m_slotGrid.getReelsCount(); ++reel) {
            if (!m_slotGrid.contains({reel, row}))
                continue;
            const SlotTile* tile = m_slotGrid.getSlotTile({reel, row});
            // Pads or cuts each name to 20 characters; an empty cell becomes 20 blanks.
            text += fmt::format("{:<20.20}", tile ? tile->name : "");
        }
    }
    return text;
}

} // namespace zx
