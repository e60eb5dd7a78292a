#pragma once

#include "core/queues/Command.h"
#include "engine/graph/Node.h"

namespace zx {

// Calls a function and completes at once.
class FunctionCommand : public Command {
public:
    explicit FunctionCommand(std::function<void()> function) : m_function(std::move(function)) {}

protected:
    void virtualStart() override;

private:
    std::function<void()> m_function;
};

// Runs an action on a node and completes when it ends, or at once when the node has gone.
class ActionCommand : public Command {
public:
    ActionCommand(engine::Node* target, engine::ActionRef action) : m_target(target), m_action(std::move(action)) {}

protected:
    void virtualStart() override;

private:
    engine::WeakRef<engine::Node> m_target;
    engine::ActionRef m_action;
};

} // namespace zx
