#pragma once

#include "engine/actions/Action.h"
#include "engine/actions/Easing.h"
#include "engine/base/Geometry.h"
#include "engine/render/SpriteFrame.h"

#include <functional>
#include <vector>

// The actions. Durations are in seconds, and a change starts from wherever the node is when its turn comes:
//     coin->runAction(act::sequence({act::moveTo(0.5, target, Easing::BackIn), act::call(pay), act::removeSelf()}));
namespace engine::act {

// At once
ActionRef call(std::function<void()> callback);
ActionRef show();
ActionRef hide();
ActionRef toggleVisibility();
ActionRef removeSelf();

// Over time
ActionRef delay(double duration);
// Calls `apply` every step with the eased progress, and last with exactly 1.
ActionRef tween(double duration, std::function<void(double progress)> apply, Easing easing = Easing::Linear);
ActionRef moveTo(double duration, Vec2 position, Easing easing = Easing::Linear);
// Relative moves that run together add up.
ActionRef moveBy(double duration, Vec2 offset, Easing easing = Easing::Linear);
ActionRef bezierTo(double duration, Vec2 control1, Vec2 control2, Vec2 end, Easing easing = Easing::Linear);
ActionRef scaleTo(double duration, double scale, Easing easing = Easing::Linear);
ActionRef scaleTo(double duration, Vec2 scale, Easing easing = Easing::Linear);
ActionRef scaleBy(double duration, double factor, Easing easing = Easing::Linear);
// To exactly that unwrapped angle, however many turns away it is.
ActionRef rotateTo(double duration, double degrees, Easing easing = Easing::Linear);
ActionRef rotateBy(double duration, double degrees, Easing easing = Easing::Linear);
ActionRef fadeTo(double duration, std::uint8_t opacity, Easing easing = Easing::Linear);
ActionRef fadeIn(double duration);
ActionRef fadeOut(double duration);
ActionRef tintTo(double duration, Color color, Easing easing = Easing::Linear);
// For a sprite.
ActionRef playFrames(std::vector<FrameRef> frames, double secondsPerFrame);

// Made of others. Null entries are skipped.
// Carries left-over time from one action into the next, and skips none.
ActionRef sequence(std::vector<ActionRef> actions);
ActionRef spawn(std::vector<ActionRef> actions);
ActionRef repeat(int times, ActionRef action);
ActionRef forever(ActionRef action);
// Acts on another node, which it keeps alive, while it runs and stops with its owner.
ActionRef targeted(Node* target, ActionRef action);
// Waits, then calls.
ActionRef after(double duration, std::function<void()> callback);

// Runs an action faster or slower, by a factor that may change on the way.
class Speed : public Action {
public:
    Speed(double factor, ActionRef action) : m_action(std::move(action)), m_factor(factor) {}

    double factor() const { return m_factor; }
    void setFactor(double factor) { m_factor = factor; }

    void start(Node& target) override;
    std::optional<double> advance(Node& target, const Step& step) override;

private:
    ActionRef m_action;
    double m_factor;
};

Ref<Speed> speed(double factor, ActionRef action);

} // namespace engine::act
