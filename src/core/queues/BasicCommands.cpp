/*
 * Runs a function or a node's action, then completes the command; for an action, completion is the
 * sequence's last step.
 */
#include "core/queues/BasicCommands.h"

#include "engine/actions/Actions.h"

namespace zx {

void FunctionCommand::virtualStart() {
    m_function();
    complete();
}

void ActionCommand::virtualStart() {
    if (m_target)
        m_target->runAction(engine::act::sequence({m_action, engine::act::call(completion())}));
    else
        complete();
}

} // namespace zx
