#pragma once

#include "core/queues/Command.h"

#include <deque>

namespace zx {

// Runs commands strictly one after another. The running command is at the front, and counts as queued.
class CommandQueue : public engine::Watchable {
public:
    CommandQueue() = default;
    CommandQueue(const CommandQueue&) = delete;
    CommandQueue& operator=(const CommandQueue&) = delete;

    // Starts nothing.
    void push(CommandPtr command);
    // Starts the front command, unless it has started already.
    void start();
    bool isEmpty() const { return m_commands.empty(); }

    // Cancels and drops every cancellable command, the running one too, and goes on with the others.
    void cancel();
    // Drops all but the running command, and tells none.
    void clear();

private:
    void commandCompleteCallback(const Command* command);

    std::deque<CommandPtr> m_commands;
};

} // namespace zx
