#pragma once

#include "slotengine/level/GameMode.h"
#include "slotengine/level/Trigger.h"

#include <memory>
#include <utility>

namespace zx {

// One pending or active change of game mode. Copies share the target mode.
struct TriggerTransition : TransitionStyle {
    int tileId = -1;   // -1 unless a tile started it
    int priority = -1; // -1 for the base game and external triggers
    std::shared_ptr<GameMode> targetMode;
};

// The change that `trigger` asks for, into a new mode with clones of `properties`.
inline TriggerTransition makeTransition(const AbstractTrigger& trigger, const GameModeProperties& properties) {
    TriggerTransition transition;
    static_cast<TransitionStyle&>(transition) = trigger;
    transition.targetMode = std::make_shared<GameMode>(trigger.targetModeName, properties);
    return transition;
}

// What the last processing step did to the stack of modes; null where it did not apply.
struct UpdatedTransitions {
    using Slot = std::shared_ptr<const TriggerTransition>;

    Slot starting;
    Slot interrupted;
    Slot resuming;
    Slot ended;

    const Slot& getStartingTransition() const { return starting; }
    const Slot& getStartingOrResumingTransition() const { return starting ? starting : resuming; }
    const Slot& getEndedOrInterruptedTransition() const { return ended ? ended : interrupted; }
    void setEndedTransition(Slot transition) { ended = std::move(transition); }
};

} // namespace zx
