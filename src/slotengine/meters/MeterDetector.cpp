/*
 * Each spin runs in three steps: tiles move the meters, meters at an exit point produce
 * transitions, and changed values are stored. The states point into the meter list that m_meters
 * keeps alive, so both are replaced together. The serialiser must already refer to the right game
 * mode when setMeters reads the stored values.
 */
#include "slotengine/meters/MeterDetector.h"

#include "slotengine/meters/IMeterSerialiser.h"
#include "slotengine/spin/SlotGrid.h"

#include <algorithm>

namespace zx {
namespace {

// The direction follows from the start: from 0, a value of 60 reaches exit 50, and from 100, a
// value of 30 reaches exit 40. An exit equal to the start is never reached.
bool isExitPointReached(int start, int value, int exit) {
    return exit > start ? value >= exit : exit < start && value <= exit;
}

TriggerTransition createTriggerTransition(const MeterExitPoint& exitPoint) {
    TriggerTransition transition = makeTransition(exitPoint, exitPoint.properties);
    transition.priority = exitPoint.priority;
    transition.genericBonusGameRounds.clear();
    return transition;
}

} // namespace

void MeterDetector::setMeters(std::shared_ptr<const std::vector<Meter>> meters) {
    m_meters = std::move(meters);
    initialize();
}

void MeterDetector::initialize() {
    m_states.clear();
    // If two meters share a name, try_emplace keeps the first.
    for (const Meter& meter : *m_meters)
        m_states.try_emplace(meter.name,
                             State{.meter = &meter, .value = m_serialiser.getState(meter.name, meter.start)});
}

void MeterDetector::detectMeterTriggers(const SlotGrid& grid) {
    // Cleared before the early return, so a mode without meters does not show the transitions of
    // an earlier spin.
    m_transitions.clear();
    if (m_states.empty())
        return;

    applyMeterAffectingTiles(grid);
    processMetersForMeterTriggers();
    serialiseUpdatedMeters();
}

void MeterDetector::applyMeterAffectingTiles(const SlotGrid& grid) {
    grid.forEachTile([this](TilePosition, const SlotTile& tile) {
        if (tile.flags.affectedMeters)
            updateMeters(tile.flags.affectedMeters->meters);
    });
}

void MeterDetector::updateMeters(const std::vector<AffectedMeter>& effects) {
    for (const AffectedMeter& effect : effects) {
        // A tile's flags carry over from "Default" into modes that do not have the meter.
        const auto found = m_states.find(effect.meterName);
        if (found == m_states.end())
            continue;

        State& state = found->second;
        // The sum is formed in 64 bits so that a large effect cannot overflow before the clamp: 95
        // plus 10 becomes 100.
        const std::int64_t moved = std::int64_t{state.value} + effect.effectAmount;
        updateMetersToSerialise(state, static_cast<int>(std::clamp<std::int64_t>(moved, kMinValue, kMaxValue)));
    }
}

void MeterDetector::processMetersForMeterTriggers() {
    for (auto& [name, state] : m_states) {
        // Runs after all tiles have counted, so a meter fires at most once a spin. The surplus is
        // lost: with start 0 and exit 10, a value of 13 goes back to 0.
        if (addTriggerTransitionForReachedExitPoint(*state.meter, state.value))
            updateMetersToSerialise(state, state.meter->start);
    }
}

bool MeterDetector::addTriggerTransitionForReachedExitPoint(const Meter& meter, int value) {
    for (const MeterExitPoint& exitPoint : meter.exitPoints) {
        if (isExitPointReached(meter.start, value, exitPoint.exitPoint)) {
            m_transitions.push_back(createTriggerTransition(exitPoint));
            return true;
        }
    }
    return false;
}

void MeterDetector::updateMetersToSerialise(State& state, int value) {
    state.value = value;
    state.changed = true;
}

void MeterDetector::serialiseUpdatedMeters() {
    for (auto& [name, state] : m_states) {
        // The exchange clears the mark while testing it, so an unchanged meter is not written
        // again next spin.
        if (std::exchange(state.changed, false))
            m_serialiser.setState(name, state.value);
    }
}

} // namespace zx
