#pragma once

#include "core/common/Currency.h"
#include "engine/base/Events.h"
#include "engine/render/SpriteFrame.h"

namespace zx {

// Asks the top bar to fly a handful of icons from where a reward was earned to its counter:
//     IconFlyAnimationEvent(Currency::Coins, button->worldPosition()).dispatch();
struct IconFlyAnimationEvent {
    // The top bar aims coins and gems at their counters; other icons fly to the sender's target.
    enum class AnimationType { Coins = 0, Gems = 1, Other };

    // With the picture of a coin, or else of a gem.
    IconFlyAnimationEvent(AnimationType animationType, engine::Vec2 start);
    IconFlyAnimationEvent(Currency currency, engine::Vec2 start);

    void dispatch() const;

    AnimationType type;
    engine::FrameRef spriteFrame;
    // Both in the world.
    engine::Vec2 startPosition;
    engine::Vec2 targetPosition;
    int count = 20;
    // Seconds of flight for each icon.
    double duration = 0.6;
    // Whether the icons swing low over the whole screen, in slower succession, rather than keep near the target.
    bool spreadOverParent = false;
    bool playSoundPerIcon = true;
};

inline constexpr engine::Event<IconFlyAnimationEvent> kIconFlyAnimation{"IconFlyAnimationEvent"};

} // namespace zx
