#pragma once

#include "slotengine/level/ExtraFlags.h"
#include "slotengine/modes/TriggerTransition.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zx {

class IMeterSerialiser;
class SlotGrid;

// Moves the current mode's meters by the tiles of each spin. A meter that reaches an exit point asks for a change of
// mode and goes back to its start.
class MeterDetector {
public:
    static constexpr int kMinValue = 0;
    static constexpr int kMaxValue = 100;

    explicit MeterDetector(IMeterSerialiser& serialiser) : m_serialiser(serialiser) {}

    // Takes a mode's meters and reads their stored values.
    void setMeters(std::shared_ptr<const std::vector<Meter>> meters);

    void detectMeterTriggers(const SlotGrid& grid);

    // Those of the last spin, in order of meter name.
    const std::vector<TriggerTransition>& getMeterTransitions() const { return m_transitions; }

private:
    struct State {
        const Meter* meter = nullptr;
        int value = 0;
        bool changed = false;
    };

    void initialize();
    void applyMeterAffectingTiles(const SlotGrid& grid);
    void updateMeters(const std::vector<AffectedMeter>& effects);
    void processMetersForMeterTriggers();
    bool addTriggerTransitionForReachedExitPoint(const Meter& meter, int value);
    static void updateMetersToSerialise(State& state, int value);
    void serialiseUpdatedMeters();

    IMeterSerialiser& m_serialiser;
    std::shared_ptr<const std::vector<Meter>> m_meters;
    std::map<std::string, State> m_states;
    std::vector<TriggerTransition> m_transitions;
};

} // namespace zx
