#pragma once

#include "engine/base/Object.h"

#include <functional>
#include <memory>

namespace engine {
class Node;
}

namespace zx {

class CommonLoadingLayer;

// The busy overlay of one errand: a spinner that takes the touches while the player waits for that errand alone.
// Show it from the errand's own turn on screen, never over a popup that waits for a touch. The errand ends it at each
// of its answers; it also ends by itself, once, when its time is up, and then tells the errand, which puts its screen
// right and says what failed. A trip to the background ends nothing: game time stands still there, and the phone's
// store, video or login takes the player there before it answers. A time-out ends the screen's wait, not the errand:
// what answers late is the errand's to count or to drop.
//     m_wait.show(this, {.onGiveUp = [this] { setInteractive(true); }});
class LoadingWait {
public:
    struct Options {
        // Of game time, which stands still in the background.
        double timeoutSeconds = kDefaultTimeoutSeconds;
        // The back key stops at the overlay, instead of reaching what lies below.
        bool consumeBackKey = false;
        std::function<void()> onGiveUp;
    };

    // Longer than one request may stay silent, so that a flow's own failure comes first.
    static constexpr double kDefaultTimeoutSeconds = 45;
    // For a machine's download, which may be large.
    static constexpr double kDownloadTimeoutSeconds = 90;

    LoadingWait() = default;
    LoadingWait(const LoadingWait&) = delete;
    LoadingWait& operator=(const LoadingWait&) = delete;
    // Leaves the overlay to its parent and its time-out, which removes it; `onGiveUp` is no longer called.
    ~LoadingWait() = default;

    // Replaces the overlay that it shows, if any. Nothing is shown without a parent.
    void show(engine::Node* parent, Options options);
    // Removes the overlay. Harmless when none is shown.
    void end();
    bool isShown() const;

private:
    struct Shown;

    void giveUp();

    std::shared_ptr<Shown> m_shown;
};

} // namespace zx
