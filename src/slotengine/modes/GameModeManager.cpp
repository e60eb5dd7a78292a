/*
 * Runs the game modes of a level as a stack: the base game lies at the bottom and the mode being
 * played on top. Triggers wait in m_pending, whose back is next. After a spin,
 * processNextTriggerTransition takes the next one, counts down the running mode, and records in
 * m_updated which modes started, ended, resumed or were interrupted. setLevelData must come first,
 * because it puts the base mode on the stack that the other steps rely on.
 */
#include "slotengine/modes/GameModeManager.h"

#include "engine/base/Log.h"
#include "slotengine/SlotEngineEvents.h"
#include "slotengine/spin/SpinResults.h"

#include <algorithm>
#include <limits>

namespace zx {
namespace {

template <typename RangedProperty>
void setValue(GameMode& mode, int value) {
    if (const auto property = mode.getProperty<RangedProperty>())
        property->value = value;
    else
        mode.addProperty(std::make_shared<RangedProperty>(value, value));
}

// Copies the transition but not its target mode, which the copy shares through a pointer. Later
// changes to the mode's properties show in both.
UpdatedTransitions::Slot share(const TriggerTransition& transition) {
    return std::make_shared<const TriggerTransition>(transition);
}

} // namespace

// Stands in while no level is loaded, so m_current is not null after a reset and its row counts
// and winlines can be followed.
const GameModeData& GameModeManager::noGameModeData() {
    static const GameModeData none{.rowCounts = std::make_shared<RowCounts>(),
                                   .winlines = std::make_shared<Winlines>()};
    return none;
}

void GameModeManager::setLevelData(std::shared_ptr<const LevelData> levelData, const ExternalTrigger* externalTrigger) {
    reset();
    m_levelData = std::move(levelData);
    setDefaultGameMode();
    if (externalTrigger)
        addExternalTrigger(*externalTrigger);
    // Comes last because it announces the current mode, which must be on the stack by then. An
    // external trigger is only queued, so the level still opens in the base game.
    configGameModeData(GameMode::m_defaultGameModeName);
}

void GameModeManager::reset() {
    m_pending.clear();
    m_active.clear();
    m_updated = {};
    // m_current may point into the level data, so it is moved away before that is released.
    m_current = &noGameModeData();
    m_levelData.reset();
}

void GameModeManager::setDefaultGameMode() {
    m_active.emplace_back().targetMode = createGameModeWithDefaultGameModeProperties(GameMode::m_defaultGameModeName);
}

void GameModeManager::addExternalTrigger(const ExternalTrigger& trigger) {
    GameModeProperties properties = m_levelData->gameModes.at(trigger.targetModeName).defaultProperties;
    properties.insert(properties.end(), trigger.properties.begin(), trigger.properties.end());
    // The front is taken last, so transitions added later are played before this one.
    m_pending.push_front(makeTransition(trigger, properties));
}

void GameModeManager::configGameModeData(const std::string& name) {
    m_current = &m_levelData->gameModes.at(name);
    engine::dispatch(kGameModeChanged, getCurrentGameMode());
}

std::shared_ptr<GameMode> GameModeManager::getCurrentGameMode() const {
    return m_active.empty() ? nullptr : m_active.back().targetMode;
}

std::shared_ptr<const std::vector<Meter>> GameModeManager::getCurrentMeters() const {
    const auto* property = findProperty<MetersProperty>(m_current->defaultProperties);
    // A mode without meters gives an empty list and not null.
    return property ? property->meters : std::make_shared<const std::vector<Meter>>();
}

int GameModeManager::getCurrentFreeSpinCount() const {
    return m_active.empty() ? 0 : m_active.back().targetMode->getFreeSpinCount();
}

// Multiplies the remaining spins in place, so call it once for each start: 10 spins with a
// multiplier of 3 become 30, and a second call would make 90. Retriggers apply the multiplier
// themselves in takeNextTransition.
void GameModeManager::applyFreeSpinCountMultiplier() {
    if (const auto count = getCurrentGameMode()->getProperty<FreeSpinCountProperty>())
        count->value = saturatingMultiply(count->value, m_freeSpinCountMultiplier);
}

void GameModeManager::addTriggerTransitions(const std::vector<TriggerTransition>& transitions) {
    m_pending.insert(m_pending.end(), transitions.begin(), transitions.end());
}

bool GameModeManager::isNextTransitionOfType(TransitionType type) const {
    return hasPendingTransition() && m_pending.back().transitionType == type;
}

// Needs a pending transition, since it reads the back of the queue unchecked.
void GameModeManager::setHiddenSelectionRewardValueForNextTransition(int value) {
    const TriggerTransition& next = m_pending.back();
    switch (next.hiddenSelectionRewardType) {
    case HiddenSelectionRewardType::FreeSpinCount:
        addFreeSpinCountPropertyToNextGameMode(*next.targetMode, value);
        break;
    case HiddenSelectionRewardType::Multiplier: addMultiplierPropertyToNextGameMode(*next.targetMode, value); break;
    case HiddenSelectionRewardType::XpMultiplier: addXpMultiplierPropertyToNextGameMode(*next.targetMode, value); break;
    default: break;
    }
}

std::shared_ptr<GameMode> GameModeManager::createGameModeFromGenericTransition(const TransitionReward& reward) const {
    // Unless the reward names a known mode, this is the pending transition's own mode, and the
    // values set below change it directly. A known name gives a new mode, which is returned but
    // not put into the queue.
    auto mode = m_pending.back().targetMode;
    if (m_levelData->gameModes.contains(reward.gameModeName))
        mode = createGameModeWithDefaultGameModeProperties(reward.gameModeName);
    else if (!reward.gameModeName.empty())
        engine::log::error("a bonus box names the unknown \"GameMode\" \"{}\"",
                           engine::log::excerpt(reward.gameModeName));

    // Zero means that the reward leaves this value as the mode has it.
    if (reward.freeSpinCount > 0)
        addFreeSpinCountPropertyToNextGameMode(*mode, reward.freeSpinCount);
    if (reward.multiplier > 0)
        addMultiplierPropertyToNextGameMode(*mode, reward.multiplier);
    if (reward.xpMultiplier > 0)
        addXpMultiplierPropertyToNextGameMode(*mode, reward.xpMultiplier);
    return mode;
}

std::shared_ptr<GameMode> GameModeManager::createGameModeWithDefaultGameModeProperties(const std::string& name) const {
    return std::make_shared<GameMode>(name, m_levelData->gameModes.at(name).defaultProperties);
}

void GameModeManager::addFreeSpinCountPropertyToNextGameMode(GameMode& mode, int count) {
    setValue<FreeSpinCountProperty>(mode, count);
}

void GameModeManager::addMultiplierPropertyToNextGameMode(GameMode& mode, int multiplier) {
    setValue<MultiplierProperty>(mode, multiplier);
}

void GameModeManager::addXpMultiplierPropertyToNextGameMode(GameMode& mode, int multiplier) {
    mode.addProperty(std::make_shared<XpMultiplierProperty>(multiplier));
}

void GameModeManager::processNextTriggerTransition() {
    UpdatedTransitions updated;
    // Taken before the countdown so that a retrigger on the last spin keeps the mode alive: 1 left
    // plus 5 gives 6, and the countdown leaves 5.
    updated.starting = takeNextTransition();

    if (countDownCurrentMode()) {
        updated.setEndedTransition(share(m_active.back()));
        m_active.pop_back();
        // The mode below resumes only if no new one is about to cover it.
        if (!updated.starting)
            updated.resuming = share(m_active.back());
    } else if (updated.starting) {
        updated.interrupted = share(m_active.back());
    }

    if (updated.starting)
        m_active.push_back(*updated.starting);
    // After a plain spin or a retrigger the mode stays the same, and no change is announced.
    if (updated.starting || updated.ended)
        configGameModeData(getCurrentGameMode()->getName());
    m_updated = std::move(updated);
}

// Null when nothing is pending, and for a retrigger, which only adds to the spins of the running mode.
UpdatedTransitions::Slot GameModeManager::takeNextTransition() {
    if (m_pending.empty())
        return nullptr;

    auto next = share(m_pending.back());
    m_pending.pop_back();
    if (!next->targetMode->hasFreeSpins())
        return next;

    m_freeSpinCountWithoutMultiplier = next->targetMode->getFreeSpinCount();
    const GameMode& current = *m_active.back().targetMode;
    const auto spinsLeft = current.getProperty<FreeSpinCountProperty>();
    // Only a target with the same name as the running mode, which must itself count spins, is a
    // retrigger; any other starts a mode of its own.
    if (!spinsLeft || current.getName() != next->targetMode->getName())
        return next;

    // With 3 spins left, 5 won and a multiplier of 2, the total is 13. It is formed in 64 bits and
    // then limited to what an int holds.
    const std::int64_t total =
        spinsLeft->value + std::int64_t{m_freeSpinCountWithoutMultiplier} * m_freeSpinCountMultiplier;
    spinsLeft->value = static_cast<int>(std::clamp<std::int64_t>(total, 0, std::numeric_limits<int>::max()));
    return nullptr;
}

// True when the current mode is over. The base game never is.
bool GameModeManager::countDownCurrentMode() {
    if (m_active.size() <= 1)
        return false;

    const GameMode& mode = *m_active.back().targetMode;
    const auto spinsLeft = mode.getProperty<FreeSpinCountProperty>();
    // A mode without a spin count ends after one round if it has a bonus game, and otherwise
    // stays.
    if (!spinsLeft)
        return mode.hasBonusGame();

    // A count of 0 or less is treated as 1, so it ends the mode and does not go negative.
    spinsLeft->value = std::max(spinsLeft->value, 1) - 1;
    return spinsLeft->value == 0;
}

} // namespace zx
