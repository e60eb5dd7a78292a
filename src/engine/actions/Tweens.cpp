/*
 * Makes the actions that change a node over time, and the instant ones, all from one template. A
 * Tween adds up the seconds of its steps, eases the share of the duration that has passed, and
 * hands it to `apply` with the state captured at its first advance. Absolute changes compute each
 * value from that state and overwrite what others did in the meantime; relative ones add only the
 * progress made since the last step. Instant actions are tweens without duration.
 */
#include "engine/actions/Actions.h"

#include "engine/graph/Sprite.h"

namespace engine::act {
namespace {

// Sixty steps of 1/60 s do not add up to exactly one second.
constexpr double kTolerance = 1e-9;

// A change spread over a duration. `Capture` reads the starting state when the action's turn has come, and `Apply`
// is then given the node, that state and the eased progress.
template <class Capture, class Apply>
class Tween final : public Action {
public:
    Tween(double duration, Easing easing, Capture capture, Apply apply)
        : m_duration(std::max(duration, 0.0)),
          m_easing(easing),
          m_capture(std::move(capture)),
          m_apply(std::move(apply)) {}

    void start(Node&) override {
        m_elapsed = 0;
        // The state is not read here but at the first advance, because a parent may rewind an
        // action long before its turn, and the node may move until then.
        m_state.reset();
    }

    std::optional<double> advance(Node& target, const Step& step) override {
        if (!m_state)
            m_state = m_capture(target);
        m_elapsed += step.seconds();
        // A duration of 0.5 s in steps of 0.3 s ends at 0.6 s with a surplus of 0.1 s. Without a
        // duration the first advance finishes, so the division below is never by zero. All that is
        // returned is settled before `m_apply`, whose callback may restart this action and rewind
        // `m_elapsed`.
        const double surplus = m_elapsed - m_duration;
        const bool finished = surplus >= -kTolerance;
        m_apply(target, *m_state, finished ? 1.0 : ease(m_easing, m_elapsed / m_duration));
        return finished ? std::optional(std::max(surplus, 0.0)) : std::nullopt;
    }

private:
    double m_duration;
    double m_elapsed = 0;
    Easing m_easing;
    Capture m_capture;
    Apply m_apply;
    std::optional<std::invoke_result_t<Capture, Node&>> m_state;
};

// Lets the two lambda types be deduced, which a caller could not write out.
template <class Capture, class Apply>
ActionRef makeTween(double duration, Easing easing, Capture capture, Apply apply) {
    return create<Tween<Capture, Apply>>(duration, easing, std::move(capture), std::move(apply));
}

// For a change that needs no starting state; `apply` is given the node and the progress.
template <class Apply>
ActionRef makeTween(double duration, Easing easing, Apply apply) {
    return makeTween(
        duration, easing, [](Node&) { return std::monostate(); },
        [apply = std::move(apply)](Node& node, std::monostate, double progress) { apply(node, progress); });
}

// For a change that adds to whatever else moves the node; `apply` is given the progress since the last step.
template <class Apply>
ActionRef makeRelative(double duration, Easing easing, Apply apply) {
    // The captured state is the progress already applied, and `apply` changes it in place.
    // Progress of 0.4 and then 1 gives shares of 0.4 and 0.6, which add up to the whole. A curve
    // that turns back gives a negative share.
    return makeTween(
        duration, easing, [](Node&) { return 0.0; },
        [apply](Node& node, double& done, double progress) { apply(node, progress - std::exchange(done, progress)); });
}

template <class Effect>
ActionRef makeInstant(Effect effect) {
    // Applied once in each run, with the whole step left over, so a sequence goes on to its next
    // action within the same step.
    return makeTween(0, Easing::Linear, [effect = std::move(effect)](Node& node, double) { effect(node); });
}

} // namespace

// An empty callback is allowed and does nothing.
ActionRef call(std::function<void()> callback) {
    return makeInstant([callback = std::move(callback)](Node&) {
        if (callback)
            callback();
    });
}

ActionRef show() {
    return makeInstant([](Node& node) { node.setVisible(true); });
}

ActionRef hide() {
    return makeInstant([](Node& node) { node.setVisible(false); });
}

ActionRef toggleVisibility() {
    return makeInstant([](Node& node) { node.setVisible(!node.isVisible()); });
}

ActionRef removeSelf() {
    return makeInstant([](Node& node) { node.removeFromParent(); });
}

ActionRef delay(double duration) {
    return makeTween(duration, Easing::Linear, [](Node&, double) {});
}

// Here `apply` must hold a function, since calling an empty std::function throws.
ActionRef tween(double duration, std::function<void(double)> apply, Easing easing) {
    return makeTween(duration, easing, [apply = std::move(apply)](Node&, double progress) { apply(progress); });
}

ActionRef moveTo(double duration, Vec2 position, Easing easing) {
    return makeTween(duration, easing, std::mem_fn(&Node::position),
                     [=](Node& node, Vec2 from, double t) { node.setPosition(mix(from, position, t)); });
}

ActionRef moveBy(double duration, Vec2 offset, Easing easing) {
    return makeRelative(duration, easing,
                        [=](Node& node, double share) { node.setPosition(node.position() + offset * share); });
}

ActionRef bezierTo(double duration, Vec2 control1, Vec2 control2, Vec2 end, Easing easing) {
    return makeTween(duration, easing, std::mem_fn(&Node::position), [=](Node& node, Vec2 from, double t) {
        // The weights of a cubic Bézier curve, which add up to 1: halfway they are 1/8, 3/8, 3/8
        // and 1/8. Easing bends the pace along the curve, not its shape.
        const double u = 1 - t;
        node.setPosition(from * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) +
                         end * (t * t * t));
    });
}

ActionRef scaleTo(double duration, double scale, Easing easing) {
    return scaleTo(duration, Vec2{scale, scale}, easing);
}

ActionRef scaleTo(double duration, Vec2 scale, Easing easing) {
    return makeTween(duration, easing, std::mem_fn(&Node::scale),
                     [=](Node& node, Vec2 from, double t) { node.setScale(mix(from, scale, t)); });
}

// Multiplies the scale captured at the start: 1.5 with a factor of 2 ends at 3. Unlike relative
// moves, two of these running together do not combine; the one applied last in a step wins.
ActionRef scaleBy(double duration, double factor, Easing easing) {
    return makeTween(duration, easing, std::mem_fn(&Node::scale),
                     [=](Node& node, Vec2 from, double t) { node.setScale(from * mix(1.0, factor, t)); });
}

ActionRef rotateTo(double duration, double degrees, Easing easing) {
    return makeTween(duration, easing, std::mem_fn(&Node::rotation),
                     [=](Node& node, double from, double t) { node.setRotation(mix(from, degrees, t)); });
}

ActionRef rotateBy(double duration, double degrees, Easing easing) {
    return makeRelative(duration, easing,
                        [=](Node& node, double share) { node.setRotation(node.rotation() + degrees * share); });
}

ActionRef fadeTo(double duration, std::uint8_t opacity, Easing easing) {
    // The captured opacity becomes a double, so that the mixing keeps its fractions until
    // `toChannel`.
    return makeTween(duration, easing, std::mem_fn(&Node::opacity),
                     [=](Node& node, double from, double t) { node.setOpacity(toChannel(mix(from, opacity, t))); });
}

ActionRef fadeIn(double duration) {
    return fadeTo(duration, 255);
}

ActionRef fadeOut(double duration) {
    return fadeTo(duration, 0);
}

ActionRef tintTo(double duration, Color color, Easing easing) {
    return makeTween(duration, easing, std::mem_fn(&Node::color),
                     [=](Node& node, Color from, double t) { node.setColor(mix(from, color, t)); });
}

ActionRef playFrames(std::vector<FrameRef> frames, double secondsPerFrame) {
    // Taken before the frames are moved into the lambda, which would leave a size of zero behind.
    const auto count = static_cast<double>(frames.size());
    return makeTween(secondsPerFrame * count, Easing::Linear,
                     [frames = std::move(frames), count](Node& node, double t) {
                         // With 4 frames, a progress of 0.5 picks index 2, and 1 gives 4, which is
                         // held to the last index, 3. An empty list must be kept out, as its size
                         // less one wraps around. On a node that is no sprite the action only
                         // takes its time.
                         if (auto* sprite = dynamic_cast<Sprite*>(&node); sprite && !frames.empty())
                             sprite->setFrame(frames[std::min(static_cast<std::size_t>(t * count), frames.size() - 1)]);
                     });
}

} // namespace engine::act
