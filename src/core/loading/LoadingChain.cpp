#include "core/loading/LoadingChain.h"

#include "core/common/ViewManager.h"
#include "engine/base/Clock.h"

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
    // Most tasks take far less than a frame; waiting for the display after each would make a start of a second from
    // a tenth of one. None runs while a scene is on its way: the one that leaves clears up after itself.
    constexpr double kSecondsAFrame = 0.008;
    const double start = engine::wallClock();
    while (m_current && !ViewManager::isSceneChanging() && engine::wallClock() - start < kSecondsAFrame) {
        const std::shared_ptr<ILoadingTask> task = m_current;
        task->process();
        m_delegate->updateProgress(task->getTaskWeight());
        m_current = task->getSuccessor();
    }
}

} // namespace zx
