#pragma once

#include <memory>
#include <vector>

namespace engine {

struct Listener;

// Keeps a listener registered, until it is cancelled, replaced or destroyed.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<Listener> listener) : m_listener(std::move(listener)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription() { cancel(); }

    // Safe during a dispatch, from the listener itself, and twice.
    void cancel();
    explicit operator bool() const { return m_listener != nullptr; }

private:
    std::shared_ptr<Listener> m_listener;
};

// The subscriptions of one owner.
class Subscriptions {
public:
    void operator+=(Subscription subscription) { m_subscriptions.push_back(std::move(subscription)); }
    void clear() { m_subscriptions.clear(); }

private:
    std::vector<Subscription> m_subscriptions;
};

} // namespace engine
