#include "core/queues/CommandQueue.h"

#include <vector>

namespace zx {

void CommandQueue::push(CommandPtr command) {
    command->setCompleteCallback(
        engine::whileAlive(this, [this, done = command.get()] { commandCompleteCallback(done); }));
    m_commands.push_back(std::move(command));
}

void CommandQueue::start() {
    if (!isEmpty() && !m_commands.front()->isStarted())
        m_commands.front()->start();
}

void CommandQueue::cancel() {
    // The queue is put in order first, because a command may use it while it is being cancelled.
    std::vector<CommandPtr> dropped;
    for (CommandPtr& command : std::exchange(m_commands, {})) {
        if (command->isCancellable()) {
            dropped.push_back(std::move(command));
        } else {
            command->deferCancel();
            m_commands.push_back(std::move(command));
        }
    }
    for (const CommandPtr& command : dropped)
        command->cancel();
    dropped.clear();
    start();
}

void CommandQueue::clear() {
    const bool isRunning = !isEmpty() && m_commands.front()->isStarted();
    m_commands.resize(isRunning ? 1 : 0);
}

void CommandQueue::commandCompleteCallback(const Command* command) {
    // A command that was dropped may still report, and must not take another's turn with it.
    if (isEmpty() || m_commands.front().get() != command)
        return;
    m_commands.pop_front();
    start();
}

} // namespace zx
