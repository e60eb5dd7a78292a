#pragma once

#include "core/queues/PopUpTask.h"

#include <deque>

namespace zx {

// Shows popups one at a time, first in, first out.
class PopUpQue {
public:
    PopUpQue() = default;
    PopUpQue(const PopUpQue&) = delete;
    PopUpQue& operator=(const PopUpQue&) = delete;
    ~PopUpQue() { clearAllTasks(); }

    // With nothing ahead of it, the task shows before this returns.
    void addTask(std::shared_ptr<PopUpTask> task);
    template <class Task, class... Args>
    void add(Args&&... args) {
        addTask(std::make_shared<Task>(std::forward<Args>(args)...));
    }

    bool isEmpty() const { return m_tasks.empty(); }
    // A popup that is open stays, but its closing no longer brings on another.
    void clearAllTasks();

private:
    void taskCompletionCB();
    void processHead();

    std::deque<std::shared_ptr<PopUpTask>> m_tasks;
};

} // namespace zx
