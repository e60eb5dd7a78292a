#pragma once

#include "engine/base/Subscription.h"
#include "slotengine/meters/MeterDetector.h"
#include "slotengine/rules/TriggerDetector.h"
#include "slotengine/rules/WinDetector.h"
#include "slotengine/spin/EmptySpacer.h"
#include "slotengine/spin/Nudger.h"
#include "slotengine/spin/RubyDetector.h"
#include "slotengine/spin/SimulationGrid.h"
#include "slotengine/spin/SlotGrid.h"
#include "slotengine/spin/StickyTileProcessor.h"
#include "slotengine/spin/TensionDetector.h"
#include "slotengine/spin/TileGenerator.h"
#include "slotengine/steering/Rigger.h"

#include <memory>
#include <string>
#include <vector>

namespace zx {

struct LevelData;

// Computes one whole spin without a screen; the scene then plays back what it reads here, which stays as it is until
// the next spin or change of mode. It follows the game mode by event, so make it before a level is given to the
// game-mode manager.
class Spinner {
public:
    // Outside the game nothing is rigged, and what only the reels need (tension, even strips) is skipped.
    Spinner(GameModeManager& gameModeManager, IOutcomeStorage& outcomeStorage, IMeterSerialiser& meterSerialiser,
            bool inGame);
    Spinner(const Spinner&) = delete;
    Spinner& operator=(const Spinner&) = delete;

    // Wins and rubies go to the outcome store. A reward multiplier of 1 or less leaves the rewards alone.
    void spin(float rewardMultiplier, RigType rigType);

    // The changes of mode that the last spin earned, highest priority number first.
    std::vector<TriggerTransition> getTriggerTransitions() const;

    void setTeaserStripMultiplier(double multiplier);

    const SlotGrid& getSlotGrid() const { return m_slotGrid; }
    const SimulationGrid& getSimulationGrid() const { return m_simulationGrid; }
    const TileGenerator& getTileGenerator() const { return m_tileGenerator; }
    const WinDetector& getWinDetector() const { return m_winDetector; }
    const TriggerDetector& getTriggerDetector() const { return m_triggerDetector; }
    const StickyTileProcessor& getStickyTileProcessor() const { return m_stickyTileProcessor; }
    const Nudger& getNudger() const { return m_nudger; }
    const Rigger& getRigger() const { return m_rigger; }
    const TensionDetector& getTensionDetector() const { return m_tensionDetector; }
    TensionDetector& getTensionDetector() { return m_tensionDetector; }
    const TilePositions& getTapTilePositionsContainer() const { return m_tapTilePositions; }

    // The visible grid as text, for crash reports.
    std::string getGridTileNames() const;

private:
    void onGameModeChanged(const std::shared_ptr<GameMode>& mode);
    void drawGrid(RigType rigType);
    void steerGrid(RigType rigType);
    void extractTapTiles();
    void processDetectedWins(float rewardMultiplier);

    GameModeManager& m_gameModeManager;
    IOutcomeStorage& m_outcomeStorage;
    IMeterSerialiser& m_meterSerialiser;
    const bool m_inGame;

    // The parts below point into the level, and a closing scene reads them after the manager has let it go.
    std::shared_ptr<const LevelData> m_levelData;

    SlotGrid m_slotGrid;
    WinDetector m_winDetector;
    TriggerDetector m_triggerDetector;
    MeterDetector m_meterDetector{m_meterSerialiser};
    TensionDetector m_tensionDetector;
    TileGenerator m_tileGenerator;
    RubyDetector m_rubyDetector{m_outcomeStorage};
    StickyTileProcessor m_stickyTileProcessor;
    EmptySpacer m_emptySpacer;
    SimulationGrid m_simulationGrid{m_tileGenerator, m_emptySpacer};
    Nudger m_nudger{m_slotGrid, m_simulationGrid};
    Rigger m_rigger{m_slotGrid, m_simulationGrid, m_gameModeManager, m_stickyTileProcessor};
    TilePositions m_tapTilePositions;
    std::uint64_t m_tapTileIndices = 0; // of the current mode's tiles, for the grid's summary

    engine::Subscription m_modeChanges;
};

} // namespace zx
