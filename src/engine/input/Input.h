#pragma once

#include "engine/base/Events.h"
#include "engine/base/Geometry.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// One finger. Positions are in the world.
struct Touch {
    int id = 0;
    Vec2 position;
    Vec2 previous;
    Vec2 start;
};

// A listener claims a touch by answering true to `began`, and only then hears the rest of it.
struct TouchHandlers {
    std::function<bool(const Touch&)> began;
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    std::function<void(const Touch&)> cancelled;
    // Whether a claimed touch is kept from the listeners further down the line.
    bool swallows = true;
};

// A listener bound to a node fires while that node is on stage, visible or not.
Subscription listenToTouches(ListenerOrder order, TouchHandlers handlers);
// Keeps every touch from what lies under the node. Its children still get theirs.
Subscription blockTouches(Node* node);

inline constexpr int kBackKey = 6;

// A key, on its release.
struct KeyEvent {
    int code = 0;
    bool isStopped = false;

    // Keeps the key from the listeners further down the line.
    void stop() { isStopped = true; }
};

Subscription listenToKeys(ListenerOrder order, std::function<void(KeyEvent&)> callback);
// Takes the back key, and stops it.
Subscription listenToBackKey(ListenerOrder order, std::function<void()> callback);

// For the host.
void dispatchTouch(TouchPhase phase, Vec2 position, int id = 0);
// Ends every touch that is down, as cancelled.
void cancelTouches();
void dispatchKey(int code);

} // namespace engine
