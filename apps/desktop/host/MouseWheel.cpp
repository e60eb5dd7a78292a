#include "host/MouseWheel.h"

#include "engine/graph/Stage.h"
#include "engine/input/Input.h"
#include "engine/ui/ScrollView.h"

#include <cmath>

namespace host {
namespace {

using namespace engine;

// Beside the mouse's own finger, which is 0.
constexpr int kWheelFinger = 1;
// Well past the distance at which a touch becomes a drag, so that a button under the finger is never pressed.
constexpr double kNotchPoints = 120;
// A finger that has moved less, as after a nudge of a touchpad, is taken away rather than lifted: it presses nothing.
constexpr double kShortestLift = kNotchPoints / 2;
constexpr int kRestingStepsBeforeLifting = 6;

bool isOverScrollView(const Node& node, Vec2 at) {
    if (!node.isVisible())
        return false;
    if (const auto* view = dynamic_cast<const ScrollView*>(&node); view && view->acceptsTouchAt(at))
        return true;
    return std::ranges::any_of(node.children(), [at](const Ref<Node>& child) { return isOverScrollView(*child, at); });
}

} // namespace

void MouseWheel::turn(Vec2 at, Vec2 notches) {
    if (!m_finger) {
        const Scene* scene = stage().runningScene();
        if (!scene || !isOverScrollView(*scene, at))
            return;
        m_finger = m_start = at;
        dispatchTouch(TouchPhase::Began, at, kWheelFinger);
    }
    // Turned away from the player, the wheel shows what lies above and to the left: the finger moves down and right.
    // Each view follows the finger along its own axis only.
    *m_finger += Vec2{(notches.y - notches.x) * kNotchPoints, -notches.y * kNotchPoints};
    dispatchTouch(TouchPhase::Moved, *m_finger, kWheelFinger);
    m_restingSteps = 0;
}

void MouseWheel::step() {
    if (m_finger && ++m_restingSteps >= kRestingStepsBeforeLifting)
        release();
}

void MouseWheel::release() {
    if (!m_finger)
        return;
    const Vec2 at = *std::exchange(m_finger, std::nullopt);
    const Vec2 moved = at - m_start;
    const bool isLifted = std::hypot(moved.x, moved.y) >= kShortestLift;
    dispatchTouch(isLifted ? TouchPhase::Ended : TouchPhase::Cancelled, at, kWheelFinger);
}

} // namespace host
