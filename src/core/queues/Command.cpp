/*
 * Drives a command from start to completion or cancelling, around the virtual hooks.
 */
#include "core/queues/Command.h"

namespace zx {

void Command::start() {
    // This holds the command until the method returns, as the completion callback may drop its
    // last owner.
    const CommandPtr keepAlive = weak_from_this().lock();
    m_started = true;
    if (m_startCondition && m_startCondition())
        virtualStart();
    else
        engine::invokeCopy(m_onComplete);
}

void Command::complete() {
    const CommandPtr keepAlive = weak_from_this().lock();
    if (!std::exchange(m_completed, true))
        engine::invokeCopy(m_onComplete);
}

void Command::cancel() {
    m_cancellable = false;
    virtualCancel();
}

std::function<void()> Command::completion() {
    return engine::whileAlive(this, [this] { complete(); });
}

} // namespace zx
