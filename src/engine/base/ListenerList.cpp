/*
 * Decides which listeners are called, and in what order. The list holds them weakly and a
 * Subscription shares ownership, so an entry can expire once its subscription lets go. inOrder()
 * takes a snapshot of those now listening, sorted by priority and then by place in the node tree,
 * which is read afresh each time.
 */
#include "engine/base/ListenerList.h"

#include "engine/graph/Stage.h"

namespace engine {
namespace {

// The way from the stage down to a node, such that whatever is called earlier compares greater: the later sibling,
// and a child before its parent.
std::vector<std::ptrdiff_t> depthKey(const Node* node) {
    std::vector<std::ptrdiff_t> key;
    for (; node->parent(); node = node->parent()) {
        const auto& siblings = node->parent()->children();
        key.push_back(std::ranges::find(siblings, node, &Ref<Node>::get) - siblings.begin());
    }
    // Child 0 of child 2 of the running scene gets {0, 2, 0}; its parent's {0, 2} is a prefix and
    // compares less. Under another root the key starts with 1 and compares greater.
    key.push_back(node == stage().runningScene() ? 0 : 1);
    std::ranges::reverse(key);
    return key;
}

} // namespace

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        cancel();
        m_listener = std::move(other.m_listener);
    }
    return *this;
}

void Subscription::cancel() {
    // The flag is needed because a snapshot from inOrder() may still hold the listener and would
    // otherwise call it.
    if (const auto listener = std::exchange(m_listener, nullptr))
        listener->isCancelled = true;
}

Listener::Listener(ListenerOrder order) : priority(order.priority), isBound(order.node), node(order.node) {}

bool Listener::isListening() const {
    // A bound listener whose node is null stays silent instead of passing for an unbound one.
    return !isCancelled && (!isBound || (node && node->isOnStage()));
}

Subscription ListenerList::add(std::shared_ptr<Listener> listener) {
    if (m_listeners.size() == m_listeners.capacity())
        dropEnded();
    m_listeners.push_back(listener);
    return Subscription(std::move(listener));
}

std::vector<std::shared_ptr<Listener>> ListenerList::inOrder() {
    dropEnded();
    struct Place {
        std::shared_ptr<Listener> listener;
        std::vector<std::ptrdiff_t> depth;
    };
    std::vector<Place> places;
    // Passing isListening() also ensures that a bound listener has a node for depthKey() to
    // follow.
    for (const auto& entry : m_listeners)
        if (auto listener = entry.lock(); listener && listener->isListening())
            places.push_back({listener, listener->isBound ? depthKey(listener->node) : std::vector<std::ptrdiff_t>()});
    // Priority -1 goes first, then bound listeners, which have priority 0, by descending key, then
    // a fixed 0 with its empty key, then 1.
    std::ranges::stable_sort(places, [](const Place& a, const Place& b) {
        return a.listener->priority != b.listener->priority ? a.listener->priority < b.listener->priority
                                                            : a.depth > b.depth;
    });

    std::vector<std::shared_ptr<Listener>> ordered;
    ordered.reserve(places.size());
    for (Place& place : places)
        ordered.push_back(std::move(place.listener));
    return ordered;
}

void ListenerList::dropEnded() {
    std::erase_if(m_listeners, [](const auto& listener) { return listener.expired(); });
}

} // namespace engine
