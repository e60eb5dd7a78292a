#pragma once

#include "core/common/LoadingWait.h"
#include "monetisation/ads/AdNetworks.h"

#include <functional>
#include <memory>

namespace zx {

// A full-screen ad that a screen waits for, behind a spinner. Its close is heard once, when the ad reports in time;
// one that does not is given up, with a word to the player, and the screen hears of that instead and gives the touches
// back. What the ad reports later is dropped. As a member, it stops listening with its owner:
//     if (!m_video.show(AdKind::Video, this, [this] { payReward(); }, [this] { close(); }))
//         close();
class AdWait {
public:
    using Callback = std::function<void()>;

    // False, with nothing shown, when no such ad is ready. Only one ad is waited for at a time. An ad that the player
    // did not ask for is given up without a word.
    bool show(AdKind kind, engine::Node* parent, Callback onClosed, Callback onGivenUp, bool isAsked = true);
    bool isShown() const { return m_wait.isShown(); }

private:
    void giveUp(AdKind kind, bool isAsked, const Callback& onGivenUp);

    LoadingWait m_wait;
    // The ad that is waited for; its report counts only while this lives.
    std::shared_ptr<bool> m_waiting;
};

} // namespace zx
