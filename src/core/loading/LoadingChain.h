#pragma once

#include "core/loading/LoadingTask.h"
#include "engine/base/Timers.h"

namespace zx {

// Follows a LoadingChain.
class ILoadProgressDelegate {
public:
    virtual ~ILoadProgressDelegate() = default;

    // A task of this weight has finished.
    virtual void updateProgress(int weight) = 0;
    // On the frame after the last task.
    virtual void allTaskComplete() = 0;
};

// Runs tasks in order, one a frame, so that the loading scene keeps moving, and none while a scene is being replaced.
// It may be filled and run again.
class LoadingChain {
public:
    explicit LoadingChain(ILoadProgressDelegate* delegate) : m_delegate(delegate) {}

    void addTask(std::shared_ptr<ILoadingTask> task);
    template <class Task, class... Args>
    void add(Args&&... args) {
        addTask(std::make_shared<Task>(std::forward<Args>(args)...));
    }

    // The first task runs on the next frame.
    void execute();
    // Drops the tasks.
    void reset();

    int totalWeight() const { return m_totalWeight; }
    // The share of the bar that a weight stands for.
    float percentOf(int weight) const;

private:
    void processNextLoadingTask();

    ILoadProgressDelegate* m_delegate;
    std::shared_ptr<ILoadingTask> m_current;
    std::shared_ptr<ILoadingTask> m_tail;
    int m_totalWeight = 0;
    engine::Timers m_timers;
};

} // namespace zx
