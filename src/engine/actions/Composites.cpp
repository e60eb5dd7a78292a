/*
 * Builds actions out of other actions and passes time through them. Each step enters at the
 * running action and goes down through `advance`; a child that finishes returns the seconds it did
 * not need, and its parent gives them to the next child or back up. Sequence, Spawn and Repeat ask
 * `isAborted` after a child has run and before they write their own state, since a callback may
 * have restarted the whole action and rewound that state.
 */
#include "engine/actions/Actions.h"

#include "engine/graph/Node.h"

namespace engine::act {
namespace {

class Sequence final : public Action {
public:
    explicit Sequence(std::vector<ActionRef> actions) : m_actions(std::move(actions)) {}

    void start(Node& target) override { moveTo(0, target); }

    std::optional<double> advance(Node& target, const Step& step) override {
        std::optional<double> left = step.seconds();
        // With a delay of 0.5 s and steps of 0.3 s, the second step ends the delay with 0.1 s
        // left, and the next action advances by that 0.1 s at once. An empty sequence returns the
        // whole step.
        while (m_current < m_actions.size()) {
            left = m_actions[m_current]->advance(target, step.lasting(*left));
            if (!left || step.isAborted())
                return std::nullopt;
            moveTo(m_current + 1, target);
        }
        return left;
    }

private:
    void moveTo(std::size_t index, Node& target) {
        m_current = index;
        if (index < m_actions.size())
            m_actions[index]->start(target);
    }

    std::vector<ActionRef> m_actions;
    std::size_t m_current = 0;
};

class Spawn final : public Action {
public:
    explicit Spawn(std::vector<ActionRef> actions) : m_actions(std::move(actions)) {}

    void start(Node& target) override {
        m_finished.assign(m_actions.size(), false);
        for (Action* action : m_actions)
            action->start(target);
    }

    std::optional<double> advance(Node& target, const Step& step) override {
        std::optional<double> least = step.seconds();
        for (std::size_t i = 0; i < m_actions.size(); ++i) {
            // A finished action must not advance again: a tween would apply its last state once
            // more, and a call would call twice.
            if (m_finished[i])
                continue;
            const auto left = m_actions[i]->advance(target, step);
            if (step.isAborted())
                return std::nullopt;
            m_finished[i] = left.has_value();
            // Nothing compares less than any number.
            least = std::min(least, left);
        }
        // The time left by the slowest action: delays of 0.2 and 0.5 s in a step of 0.6 s leave
        // 0.4 and 0.1 s, so 0.1 s is returned. One that goes on makes it nothing.
        return least;
    }

private:
    std::vector<ActionRef> m_actions;
    std::vector<bool> m_finished;
};

class Repeat final : public Action {
public:
    // For ever, without a count.
    Repeat(std::optional<int> times, ActionRef action) : m_action(std::move(action)), m_times(times) {}

    void start(Node& target) override {
        // Without a count it stays at 1, as only a counted repeat lowers it. A count of zero or
        // less skips the loop and returns the whole step.
        m_remaining = m_times.value_or(1);
        m_action->start(target);
    }

    std::optional<double> advance(Node& target, const Step& step) override {
        double seconds = step.seconds();
        while (m_remaining > 0) {
            const auto left = m_action->advance(target, step.lasting(seconds));
            if (!left || step.isAborted())
                return std::nullopt;
            m_action->start(target);
            if (m_times)
                --m_remaining;
            else if (*left >= seconds)
                return std::nullopt; // A round that takes no time runs once a step.
            seconds = *left;
        }
        return seconds;
    }

private:
    ActionRef m_action;
    std::optional<int> m_times;
    int m_remaining = 0;
};

class Targeted final : public Action {
public:
    Targeted(Node* target, ActionRef action) : m_target(target), m_action(std::move(action)) {}

    // Ignores the owner's node. Whether it advances still depends on the owner being on stage, not
    // on the target.
    void start(Node&) override { m_action->start(*m_target); }
    std::optional<double> advance(Node&, const Step& step) override { return m_action->advance(*m_target, step); }

private:
    Ref<Node> m_target;
    ActionRef m_action;
};

// Puts an action that takes no time in place of null, so that the wrappers need no check.
ActionRef orNothing(ActionRef action) {
    if (!action)
        return delay(0);
    return action;
}

std::vector<ActionRef> withoutNulls(std::vector<ActionRef> actions) {
    std::erase(actions, nullptr);
    return actions;
}

} // namespace

ActionRef sequence(std::vector<ActionRef> actions) {
    return create<Sequence>(withoutNulls(std::move(actions)));
}

ActionRef spawn(std::vector<ActionRef> actions) {
    return create<Spawn>(withoutNulls(std::move(actions)));
}

ActionRef repeat(int times, ActionRef action) {
    return create<Repeat>(times, orNothing(std::move(action)));
}

ActionRef forever(ActionRef action) {
    return create<Repeat>(std::nullopt, orNothing(std::move(action)));
}

ActionRef targeted(Node* target, ActionRef action) {
    return target ? create<Targeted>(target, orNothing(std::move(action))) : nullptr;
}

ActionRef after(double duration, std::function<void()> callback) {
    return sequence({delay(duration), call(std::move(callback))});
}

void Speed::start(Node& target) {
    m_action->start(target);
}

std::optional<double> Speed::advance(Node& target, const Step& step) {
    const double factor = std::max(m_factor, 0.0);
    const auto left = m_action->advance(target, step.lasting(step.seconds() * factor));
    // Turns the child's time back into the caller's: at factor 2 a step of 0.1 s gives the child
    // 0.2 s, and 0.05 s left there is 0.025 s here. A negative factor counts as zero, where
    // dividing is impossible.
    return left && factor > 0 ? *left / factor : left;
}

Ref<Speed> speed(double factor, ActionRef action) {
    return create<Speed>(factor, orNothing(std::move(action)));
}

} // namespace engine::act
