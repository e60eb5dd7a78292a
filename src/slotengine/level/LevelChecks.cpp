/*
 * Checks a loaded level for rules that span several of its parts. Triggers and meter exit points
 * are flattened into one list for each mode, and three of the checks are tests on pairs from that
 * list. The fourth looks up the modes that bonus game boxes lead to.
 */
#include "slotengine/level/LevelChecks.h"

#include "slotengine/rules/TriggerRules.h"

#include <algorithm>

namespace zx::LevelChecks {
namespace {

// A trigger or an exit point.
struct Exit {
    // A smaller number ranks higher, as isBonusHigherPriority shows.
    int priority = 0;
    bool isMeter = false;
    bool hasBonusGameProperty = false;
    bool hasFreeSpinProperty = false;
};

std::vector<Exit> listExits(const GameModeData& mode) {
    std::vector<Exit> exits;
    const auto add = [&](int priority, bool isMeter, const GameModeProperties& properties) {
        exits.push_back({priority, isMeter, findProperty<BonusGameNameProperty>(properties) != nullptr,
                         findProperty<FreeSpinCountProperty>(properties) != nullptr});
    };

    for (const Trigger& trigger : mode.triggers)
        add(trigger.priority, false, trigger.rule->getGameModeProperties());
    // Meters are taken from the mode's default properties; a mode without them lists its triggers
    // alone.
    if (const auto* property = findProperty<MetersProperty>(mode.defaultProperties)) {
        for (const Meter& meter : *property->meters) {
            for (const MeterExitPoint& exitPoint : meter.exitPoints)
                add(exitPoint.priority, true, exitPoint.properties);
        }
    }
    return exits;
}

// Whether any two different exits of one mode, in either order, pass the test.
template <typename Test>
bool anyPairOfExits(const LevelData& level, Test test) {
    for (const auto& [name, mode] : level.gameModes) {
        const std::vector<Exit> exits = listExits(mode);
        for (const Exit& first : exits) {
            // Exits are told apart by address, so two with equal fields still form a pair. Both
            // orders are tried, which lets a test give each argument a fixed role.
            if (std::ranges::any_of(exits,
                                    [&](const Exit& second) { return &first != &second && test(first, second); }))
                return true;
        }
    }
    return false;
}

} // namespace

// Priorities may repeat across modes, since pairs are formed within one mode. A mode with fewer
// than two exits passes.
bool arePrioritiesUnique(const LevelData& level) {
    return !anyPairOfExits(level, [](const Exit& a, const Exit& b) { return a.priority == b.priority; });
}

bool isBonusHigherPriority(const LevelData& level) {
    return !anyPairOfExits(level, [](const Exit& bonus, const Exit& other) {
        // A bonus exit at 1 beside another at 2 passes; 2 beside 2 fails, as a tie leaves the
        // bonus no higher.
        return bonus.hasBonusGameProperty && !other.hasBonusGameProperty && bonus.priority >= other.priority;
    });
}

// Not negated like the two checks above: true means that some mode has such a pair.
bool isMeterAndTriggerToFreeSpinModeDefined(const LevelData& level) {
    return anyPairOfExits(level, [](const Exit& meter, const Exit& trigger) {
        return meter.isMeter && !trigger.isMeter && meter.hasFreeSpinProperty && trigger.hasFreeSpinProperty;
    });
}

bool areTransitionRewardGameModesValid(const std::vector<GenericBonusGameData>& rounds, const LevelData& level) {
    const auto isValid = [&](const BonusGameBox& box) {
        const std::string& name = box.transitionReward.gameModeName;
        // An empty name passes as naming no mode. Any other must match a mode of this level
        // exactly.
        return name.empty() || level.gameModes.contains(name);
    };
    return std::ranges::all_of(rounds, [&](const auto& round) { return std::ranges::all_of(round.boxes, isValid); });
}

} // namespace zx::LevelChecks
