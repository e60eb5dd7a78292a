#pragma once

#include "engine/base/Subscription.h"

#include <functional>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace engine {

class Node;

// A program-wide event, declared once with its name and its payload:
//     inline constexpr engine::Event<std::int64_t> kRewardCredits{"REWARD_CREDITS_NOTIFICATION"};
// Listeners may write to the payload of an Event<Record&>.
template <class Payload = void>
struct Event {
    std::string_view name;
};

// A listener's place in line: negative priorities, then those bound to nodes (topmost first, children before their
// parent), then positive priorities; ties in order of registration. A bound one waits while its node is off stage.
struct ListenerOrder {
    ListenerOrder(int fixedPriority) : priority(fixedPriority) {}
    ListenerOrder(Node* boundNode) : node(boundNode) {}

    int priority = 0;
    Node* node = nullptr;
};

namespace detail {
Subscription listen(std::string_view name, const std::type_info& payloadType, ListenerOrder order,
                    std::function<void(const void*)> callback);
void dispatch(std::string_view name, const std::type_info& payloadType, const void* payload);

template <class Payload>
using PayloadRef = const std::type_identity_t<Payload>&;
} // namespace detail

// The callback takes the payload, or nothing. One added during a dispatch waits for the next.
template <class Payload, class Callback>
Subscription listen(Event<Payload> event, ListenerOrder order, Callback callback) {
    return detail::listen(event.name, typeid(Event<Payload>), order,
                          [callback = std::move(callback)]([[maybe_unused]] const void* payload) mutable {
                              if constexpr (std::is_invocable_v<Callback&>) {
                                  callback();
                              } else {
                                  using Pointer = std::add_pointer_t<detail::PayloadRef<Payload>>;
                                  callback(**static_cast<const Pointer*>(payload));
                              }
                          });
}

// Calls the listeners before it returns. Dispatches nest.
inline void dispatch(Event<> event) {
    detail::dispatch(event.name, typeid(Event<>), nullptr);
}
template <class Payload>
void dispatch(Event<Payload> event, detail::PayloadRef<Payload> payload) {
    auto* const pointer = &payload;
    detail::dispatch(event.name, typeid(Event<Payload>), &pointer);
}

} // namespace engine
