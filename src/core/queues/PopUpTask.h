#pragma once

#include <functional>
#include <memory>

namespace engine {
class Node;
}

namespace zx {

// One turn in the popup queue: it shows something, and completes when that has gone.
class PopUpTask : public std::enable_shared_from_this<PopUpTask> {
public:
    virtual ~PopUpTask() = default;

    virtual void process() {}

    void setCompletionCallback(std::function<void()> callback) { m_onComplete = std::move(callback); }
    void invalidateCallback() { m_onComplete = nullptr; }

protected:
    // Lets the next task show. Only the first call counts.
    void complete();

    // Wraps a callback for a popup so that it holds the task, which the queue may drop while the popup is open.
    template <class Callback>
    auto keptAlive(Callback callback) {
        return [self = shared_from_this(), callback = std::move(callback)]<class... Args>(
                   Args&&... args) -> std::void_t<std::invoke_result_t<const Callback&, Args...>> {
            callback(std::forward<Args>(args)...);
        };
    }
    // Such a callback that ignores its arguments and completes the task.
    auto completion() {
        return keptAlive([this](auto&&...) { complete(); });
    }

private:
    std::function<void()> m_onComplete;
};

// A task that needs the popup layer. It completes at once when there is none, or when that is about to leave the stage.
class PopupLink : public PopUpTask {
public:
    void process() override;

protected:
    virtual void showOn(engine::Node* popupLayer) = 0;
};

} // namespace zx
