#include "core/loading/LoadingChain.h"

#include "core/common/ViewManager.h"

namespace zx {

void LoadingChain::addTask(std::shared_ptr<ILoadingTask> task) {
    m_totalWeight += task->getTaskWeight();
    if (m_current)
        m_tail->setSuccessor(task);
    else
        m_current = task;
    m_tail = std::move(task);
}

void LoadingChain::execute() {
    m_timers.everyFrame("step", [this](double) { processNextLoadingTask(); });
}

void LoadingChain::reset() {
    m_current = m_tail = nullptr;
    m_totalWeight = 0;
}

float LoadingChain::percentOf(int weight) const {
    return m_totalWeight > 0 ? static_cast<float>(weight * 100) / static_cast<float>(m_totalWeight) : 0;
}

void LoadingChain::processNextLoadingTask() {
    if (!m_current) {
        m_timers.cancelAll();
        m_delegate->allTaskComplete();
        reset();
        return;
    }
    // A task waits while a scene is on its way: the one that leaves clears up after itself at the frame's end, and
    // would undo what the task set up for the next.
    if (ViewManager::isSceneChanging()) {
        return;
    }
    const std::shared_ptr<ILoadingTask> task = m_current;
    task->process();
    m_delegate->updateProgress(task->getTaskWeight());
    m_current = task->getSuccessor();
}

} // namespace zx
