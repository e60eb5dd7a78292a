/*
 * Carries events to the listeners registered under the same name, with payloads passed as untyped
 * pointers. The first listen or dispatch under a name creates its channel and fixes its payload
 * type; a later use with another type is logged and reaches nobody, because callbacks cast the
 * pointer back to the type they expect.
 */
#include "engine/base/Events.h"

#include "engine/base/ListenerList.h"
#include "engine/base/Log.h"

namespace engine::detail {
namespace {

struct EventListener : Listener {
    using Listener::Listener;

    std::function<void(const void*)> callback;
};

struct Channel {
    const std::type_info* payloadType = nullptr;
    ListenerList listeners;
};

struct Channels : std::map<std::string, Channel, std::less<>> {};

// Null when the name is already in use with another payload.
ListenerList* listenersOf(std::string_view name, const std::type_info& payloadType) {
    // Channels are never erased and map nodes don't move, so the returned pointer stays valid
    // while nested dispatches add channels.
    auto& channels = immortal<Channels>();
    auto found = channels.find(name);
    if (found == channels.end())
        found = channels.emplace(name, Channel{&payloadType}).first;
    if (*found->second.payloadType == payloadType)
        return &found->second.listeners;
    log::error("the event {} is declared with two different payloads", name);
    return nullptr;
}

} // namespace

Subscription listen(std::string_view name, const std::type_info& payloadType, ListenerOrder order,
                    std::function<void(const void*)> callback) {
    ListenerList* listeners = listenersOf(name, payloadType);
    if (!listeners)
        return {};
    auto listener = std::make_shared<EventListener>(order);
    listener->callback = std::move(callback);
    return listeners->add(std::move(listener));
}

void dispatch(std::string_view name, const std::type_info& payloadType, const void* payload) {
    // inOrder() returns a copy that shares ownership, so callbacks may add or cancel listeners;
    // the check before each call skips one that an earlier callback silenced.
    if (ListenerList* listeners = listenersOf(name, payloadType))
        for (const auto& listener : listeners->inOrder())
            if (listener->isListening())
                static_cast<EventListener&>(*listener).callback(payload);
}

} // namespace engine::detail
