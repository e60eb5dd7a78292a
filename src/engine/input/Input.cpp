/*
 * Passes touches and keys from the host to the listeners, in the order of their lists. The start
 * of a touch walks down the line and collects the listeners that claim it; its later phases go to
 * those claimants alone. The lists and the fingers that are down live in one shared Input, and
 * handlers may change them in the middle of a dispatch.
 */
#include "engine/input/Input.h"

#include "engine/base/ListenerList.h"
#include "engine/graph/Stage.h"

namespace engine {
namespace {

struct TouchListener : Listener {
    using Listener::Listener;

    TouchHandlers handlers;
};

struct KeyListener : Listener {
    using Listener::Listener;

    std::function<void(KeyEvent&)> callback;
};

struct Finger {
    Touch touch;
    // Weak, so that a finger held down does not keep a listener alive. continueTouch() passes over
    // those that are gone.
    std::vector<std::weak_ptr<Listener>> claimants;
};

struct Input {
    ListenerList touchListeners;
    ListenerList keyListeners;
    std::map<int, Finger> fingers;
};

// While the game is paused, only the host's overlay takes input.
bool takesInput(const Listener& listener) {
    if (!listener.isListening())
        return false;
    if (!stage().isPaused())
        return true;
    // Climbs to the top of the listener's tree. A listener without a node ends with null, so it is
    // silent during a pause.
    const Node* root = listener.node;
    while (root && root->parent())
        root = root->parent();
    return root == &stage().overlay();
}

const TouchHandlers& handlersOf(const Listener& listener) {
    // The cast holds because listenToTouches() alone fills the touch list, and with nothing but
    // TouchListener.
    return static_cast<const TouchListener&>(listener).handlers;
}

void beginTouch(int id, Vec2 position) {
    Input& input = immortal<Input>();
    Finger finger{{id, position, position, position}};
    for (const auto& listener : input.touchListeners.inOrder()) {
        const TouchHandlers& handlers = handlersOf(*listener);
        // Asked anew for each listener, since an earlier handler may have paused the stage or
        // ended a subscription.
        if (!takesInput(*listener) || !handlers.began || !handlers.began(finger.touch))
            continue;
        finger.claimants.push_back(listener);
        // Reached only by a listener that claimed the touch; one that declined does not hold it
        // back.
        if (handlers.swallows)
            break;
    }
    input.fingers.insert_or_assign(id, std::move(finger));
}

void continueTouch(TouchPhase phase, int id, std::optional<Vec2> position) {
    auto& fingers = immortal<Input>().fingers;
    const auto found = fingers.find(id);
    if (found == fingers.end())
        return;
    Touch& touch = found->second.touch;
    // A move from (10, 10) to (15, 10) leaves those two as previous and position. Without a
    // position, as in a cancel, both become the last known point.
    touch.previous = std::exchange(touch.position, position.value_or(touch.position));
    // Copied, and erased on the last phase, before any handler runs: a handler may dispatch or
    // cancel touches, which changes the map under `found`.
    const Finger finger = found->second;
    if (phase != TouchPhase::Moved)
        fingers.erase(found);

    const auto handler = phase == TouchPhase::Moved   ? &TouchHandlers::moved
                         : phase == TouchPhase::Ended ? &TouchHandlers::ended
                                                      : &TouchHandlers::cancelled;
    // The pause is not asked about here, so a claimant still hears the end of its touch when the
    // stage was paused in between.
    for (const auto& claimant : finger.claimants)
        if (const auto listener = claimant.lock(); listener && listener->isListening())
            invokeCopy(handlersOf(*listener).*handler, finger.touch);
}

} // namespace

Subscription listenToTouches(ListenerOrder order, TouchHandlers handlers) {
    auto listener = std::make_shared<TouchListener>(order);
    listener->handlers = std::move(handlers);
    return immortal<Input>().touchListeners.add(std::move(listener));
}

Subscription blockTouches(Node* node) {
    return listenToTouches(node, {.began = [](const Touch&) { return true; }});
}

Subscription listenToKeys(ListenerOrder order, std::function<void(KeyEvent&)> callback) {
    auto listener = std::make_shared<KeyListener>(order);
    listener->callback = std::move(callback);
    return immortal<Input>().keyListeners.add(std::move(listener));
}

Subscription listenToBackKey(ListenerOrder order, std::function<void()> callback) {
    return listenToKeys(order, [callback = std::move(callback)](KeyEvent& key) {
        if (key.code != kBackKey)
            return;
        // Stopped before the callback is looked at, so an empty callback still takes the key.
        key.stop();
        if (callback)
            callback();
    });
}

void dispatchTouch(TouchPhase phase, Vec2 position, int id) {
    if (phase != TouchPhase::Began)
        return continueTouch(phase, id, position);
    // A finger cannot go down twice: its release was lost.
    continueTouch(TouchPhase::Cancelled, id, std::nullopt);
    beginTouch(id, position);
}

void cancelTouches() {
    const auto& fingers = immortal<Input>().fingers;
    // Starts from the first finger each time because handlers may change the map. Each call erases
    // its finger before calling out, which brings the loop to its end.
    while (!fingers.empty())
        continueTouch(TouchPhase::Cancelled, fingers.begin()->first, std::nullopt);
}

void dispatchKey(int code) {
    KeyEvent key{code};
    for (const auto& listener : immortal<Input>().keyListeners.inOrder())
        if (!key.isStopped && takesInput(*listener))
            static_cast<KeyListener&>(*listener).callback(key);
}

} // namespace engine
