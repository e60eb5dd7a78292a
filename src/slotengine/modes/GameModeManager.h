#pragma once

#include "slotengine/level/LevelData.h"
#include "slotengine/modes/TriggerTransition.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace zx {

// The state machine of the open level's game modes: a stack of active modes with "Default" at the bottom, and a queue
// of pending changes, of which one is processed after each spin. Every change is announced with kGameModeChanged.
class GameModeManager {
public:
    // Opens a level in "Default" and shares its data until the next reset. The external trigger, if any, is left
    // pending.
    void setLevelData(std::shared_ptr<const LevelData> levelData, const ExternalTrigger* externalTrigger = nullptr);
    void reset();
    const std::shared_ptr<const LevelData>& getLevelData() const { return m_levelData; }

    // The current mode; null, and its lists empty, while no level is open.
    std::shared_ptr<GameMode> getCurrentGameMode() const;
    const std::vector<SlotTile>& getCurrentTiles() const { return m_current->tiles; }
    const std::vector<Trigger>& getCurrentTriggers() const { return m_current->triggers; }
    const Winlines& getCurrentWinlines() const { return *m_current->winlines; }
    const RowCounts& getCurrentRowCounts() const { return *m_current->rowCounts; }
    std::shared_ptr<const std::vector<Meter>> getCurrentMeters() const;
    bool hasClassicNudgeTiles() const { return m_current->hasClassicNudgeTiles; }

    // The transition that started the current mode; only while a level is open.
    const TriggerTransition& getCurrentTransition() const { return m_active.back(); }

    // Free spins. The multiplier comes from a special offer and outlasts the level.
    int getCurrentFreeSpinCount() const;
    int getCurrentFreeSpinCountWithoutMultiplier() const { return m_freeSpinCountWithoutMultiplier; }
    void setFreeSpinCountMultiplier(int multiplier) { m_freeSpinCountMultiplier = multiplier; }
    void applyFreeSpinCountMultiplier();

    // Queues a spin's transitions; the last is the next to be processed.
    void addTriggerTransitions(const std::vector<TriggerTransition>& transitions);
    bool hasPendingTransition() const { return !m_pending.empty(); }
    bool isNextTransitionOfType(TransitionType type) const;

    // The player's choices, which shape the next transition; only while one is pending.
    const TriggerTransition& getNextTriggerTransition() const { return m_pending.back(); }
    void updateNextTriggerTransition(const TriggerTransition& transition) { m_pending.back() = transition; }
    void setHiddenSelectionRewardValueForNextTransition(int value);
    std::shared_ptr<GameMode> createGameModeFromGenericTransition(const TransitionReward& reward) const;
    std::shared_ptr<GameMode> createGameModeWithDefaultGameModeProperties(const std::string& name) const;

    // Counts the free spin or bonus game just played, and starts at most one pending transition.
    void processNextTriggerTransition();
    const UpdatedTransitions& getUpdatedTransitions() const { return m_updated; }

private:
    static const GameModeData& noGameModeData();
    static void addFreeSpinCountPropertyToNextGameMode(GameMode& mode, int count);
    static void addMultiplierPropertyToNextGameMode(GameMode& mode, int multiplier);
    static void addXpMultiplierPropertyToNextGameMode(GameMode& mode, int multiplier);

    void setDefaultGameMode();
    void addExternalTrigger(const ExternalTrigger& trigger);
    void configGameModeData(const std::string& name);
    UpdatedTransitions::Slot takeNextTransition();
    bool countDownCurrentMode();

    std::shared_ptr<const LevelData> m_levelData;
    const GameModeData* m_current = &noGameModeData();
    std::deque<TriggerTransition> m_pending;
    std::vector<TriggerTransition> m_active;
    UpdatedTransitions m_updated;
    int m_freeSpinCountMultiplier = 1;
    int m_freeSpinCountWithoutMultiplier = 0;
};

} // namespace zx
