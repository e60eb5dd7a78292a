#pragma once

#include "engine/base/Geometry.h"

#include <optional>

namespace host {

// Turns the mouse wheel into the drag that a finger would make, wherever a drag scrolls: over a scroll view, and
// through the same dispatcher, so that whatever covers the view still takes the touch. A notch moves the finger a
// step; it lifts once the wheel has rested for a moment.
class MouseWheel {
public:
    // In notches, as the wheel reports them: x to the right, y away from the player.
    void turn(engine::Vec2 at, engine::Vec2 notches);
    // Once a game step.
    void step();
    // Lifts the finger now, as before a real touch.
    void release();
    bool isTurning() const { return m_finger.has_value(); }

private:
    std::optional<engine::Vec2> m_finger;
    engine::Vec2 m_start;
    int m_restingSteps = 0;
};

} // namespace host
