#pragma once

#include "engine/base/Events.h"
#include "engine/base/Object.h"

namespace engine {

// What events, touches and keys share: a registration with a place in line.
struct Listener {
    explicit Listener(ListenerOrder order);
    virtual ~Listener() = default;

    // Not cancelled and, when it is bound to a node, on stage.
    bool isListening() const;

    int priority = 0;
    bool isBound = false;
    bool isCancelled = false;
    WeakRef<Node> node;
};

// The listeners of one kind of dispatch.
class ListenerList {
public:
    Subscription add(std::shared_ptr<Listener> listener);

    // Those listening now, in calling order. Ask each again at its turn: an earlier one may have removed it.
    std::vector<std::shared_ptr<Listener>> inOrder();

private:
    void dropEnded();

    // Its subscription owns each listener.
    std::vector<std::weak_ptr<Listener>> m_listeners;
};

} // namespace engine
