#pragma once

#include <functional>
#include <memory>

namespace zx {

// One frame's worth of loading. Its weight is its share of the progress bar.
class ILoadingTask {
public:
    explicit ILoadingTask(int weight) : m_weight(weight) {}
    virtual ~ILoadingTask() = default;

    virtual void process() = 0;
    int getTaskWeight() const { return m_weight; }

    void setSuccessor(std::shared_ptr<ILoadingTask> successor) { m_successor = std::move(successor); }
    std::shared_ptr<ILoadingTask> getSuccessor() const { return m_successor; }

private:
    std::shared_ptr<ILoadingTask> m_successor;
    int m_weight;
};

class CallFuncLoadingTask final : public ILoadingTask {
public:
    CallFuncLoadingTask(std::function<void()> function, int weight)
        : ILoadingTask(weight), m_function(std::move(function)) {}

    void process() override { m_function(); }

private:
    std::function<void()> m_function;
};

} // namespace zx
