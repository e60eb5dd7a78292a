#include "engine/actions/Action.h"

#include "engine/base/Timers.h"
#include "engine/graph/Node.h"

namespace engine {
namespace {

// In the order of starting. A stopped action leaves a gap until the next step, so that indices stay good.
struct RunningActions : std::vector<Action*> {};

} // namespace

Action::Step Action::Step::lasting(double seconds) const {
    Step step = *this;
    step.m_seconds = seconds;
    return step;
}

void Action::runOn(Node& owner) {
    stop();
    auto& running = immortal<RunningActions>();
    m_owner = &owner;
    m_slot = running.size();
    m_startedIn = stepsBegun();
    ++m_run;
    running.push_back(this);
    owner.m_actions.emplace_back(this);
    start(owner);
}

void Action::stop() {
    if (!m_owner)
        return;
    ++m_run;
    immortal<RunningActions>()[m_slot] = nullptr;
    std::erase(std::exchange(m_owner, nullptr)->m_actions, this);
}

void Action::advanceAll(double seconds) {
    auto& running = immortal<RunningActions>();
    std::erase(running, nullptr);
    for (std::size_t slot = 0; slot < running.size(); ++slot)
        running[slot]->m_slot = slot;

    // What the callbacks start is appended, and waits for the next step.
    for (std::size_t slot = 0, count = running.size(); slot < count; ++slot) {
        Action* action = running[slot];
        if (!action || action->m_startedIn == stepsBegun() || !action->m_owner->isOnStage())
            continue;
        const Step step(*action, seconds);
        if (action->advance(*action->m_owner, step) && !step.isAborted())
            action->stop();
    }
}

} // namespace engine
