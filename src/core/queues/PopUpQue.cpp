#include "core/queues/PopUpQue.h"

#include <utility>

namespace zx {

void PopUpQue::addTask(std::shared_ptr<PopUpTask> task) {
    m_tasks.push_back(std::move(task));
    if (m_tasks.size() == 1)
        processHead();
}

void PopUpQue::clearAllTasks() {
    for (const auto& task : std::exchange(m_tasks, {}))
        task->invalidateCallback();
}

void PopUpQue::taskCompletionCB() {
    const std::shared_ptr<PopUpTask> finished = std::move(m_tasks.front());
    m_tasks.pop_front();
    if (!isEmpty())
        processHead();
}

void PopUpQue::processHead() {
    // Only the head has the callback, so a task that is still waiting cannot end the turn of the one on screen.
    const std::shared_ptr<PopUpTask> head = m_tasks.front();
    head->setCompletionCallback([this] { taskCompletionCB(); });
    head->process();
}

} // namespace zx
