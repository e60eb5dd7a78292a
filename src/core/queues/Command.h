#pragma once

#include "engine/base/Object.h"

#include <functional>
#include <memory>
#include <string>

namespace zx {

// One step of a sequence. It may take time, and says when it is done.
// A callback that may come after the step was dropped is wrapped in engine::whileAlive(this, ...), or is completion().
class Command : public engine::Watchable, public std::enable_shared_from_this<Command> {
public:
    using Condition = std::function<bool()>;

    Command(const Command&) = delete;
    Command& operator=(const Command&) = delete;
    virtual ~Command() = default;

    // Does the work, or, when the start condition says no, reports at once without being completed.
    void start();
    // Reports that the work is done; a second call does nothing. The queue lets go of the command in this call.
    void complete();
    // Also reaches commands that never started.
    virtual void cancel();

    // Asked when the command's turn comes, not when it is queued.
    void setStartCondition(Condition condition) { m_startCondition = std::move(condition); }
    void setCompleteCallback(std::function<void()> callback) { m_onComplete = std::move(callback); }

    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    bool isStarted() const { return m_started; }
    bool isCompleted() const { return m_completed; }

    // Whether a cancel of the whole queue may drop it.
    bool isCancellable() const { return m_cancellable; }
    void setCancellable(bool cancellable) { m_cancellable = cancellable; }
    // Whether such a cancel had to keep it. It should then do its work without the show.
    bool isCancelDeferred() const { return m_cancelDeferred; }
    void deferCancel() { m_cancelDeferred = true; }

protected:
    Command() = default;

    virtual void virtualStart() = 0;
    virtual void virtualCancel() {}

    // A callback that completes the command if it still exists.
    std::function<void()> completion();

private:
    static inline const Condition m_trueConditionPredicate = [] { return true; };

    std::string m_name;
    Condition m_startCondition = m_trueConditionPredicate;
    std::function<void()> m_onComplete;
    bool m_started = false;
    bool m_completed = false;
    bool m_cancellable = false;
    bool m_cancelDeferred = false;
};

using CommandPtr = std::shared_ptr<Command>;

} // namespace zx
