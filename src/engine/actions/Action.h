#pragma once

#include "engine/base/Object.h"

#include <cstdint>
#include <optional>

namespace engine {

class Node;

// Something that happens to a node over time. Actions.h builds them and Node::runAction runs them.
// One may be built early, and run again once it has finished or been stopped.
class Action : public Object {
public:
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    bool isRunning() const { return m_owner != nullptr; }
    // Harmless when it is not running.
    void stop();

    // Advances every running action of a node on stage, in the order in which they were started. The stage calls it.
    static void advanceAll(double seconds);

    // One advance of a running action, handed down to the actions that it is made of.
    class Step {
    public:
        Step(const Action& root, double seconds) : m_root(root), m_run(root.m_run), m_seconds(seconds) {}

        double seconds() const { return m_seconds; }
        Step lasting(double seconds) const;
        // Whether a callback has stopped or restarted the running action; nothing more of this step may happen then.
        bool isAborted() const { return m_root.m_run != m_run; }

    private:
        const Action& m_root;
        std::uint64_t m_run;
        double m_seconds;
    };

    // For actions that are made of others:
    // Rewinds the action and aims it at a node. It changes nothing yet.
    virtual void start(Node& target) = 0;
    // Nothing while the action goes on; once it has finished, the seconds of the step that it did not need.
    virtual std::optional<double> advance(Node& target, const Step& step) = 0;

private:
    friend class Node;

    void runOn(Node& owner);

    Node* m_owner = nullptr;
    // Its place among the running actions.
    std::size_t m_slot = 0;
    // Changes with every start and stop.
    std::uint64_t m_run = 0;
    // The step in which it was last run; it advances from the next one.
    std::uint64_t m_startedIn = 0;
    int m_tag = -1;
};

using ActionRef = Ref<Action>;

} // namespace engine
