/*
 * Builds the request for flying icons with its picture already loaded, and sends a copy of its
 * current fields, so count, duration or target must be changed before dispatch.
 */
#include "core/common/IconFlyAnimationEvent.h"

namespace zx {

IconFlyAnimationEvent::IconFlyAnimationEvent(AnimationType animationType, engine::Vec2 start)
    : type(animationType), startPosition(start) {
    // The sheet goes in first, since the frames are looked up by name.
    engine::spriteFrames().addSheet("CommonResource1.plist");
    spriteFrame = engine::loadFrame(type == AnimationType::Coins ? "Common-Coins-1.png" : "Common-Gems-1.png");
}

IconFlyAnimationEvent::IconFlyAnimationEvent(Currency currency, engine::Vec2 start)
    : IconFlyAnimationEvent(currency == Currency::Coins ? AnimationType::Coins : AnimationType::Gems, start) {}

void IconFlyAnimationEvent::dispatch() const {
    engine::dispatch(kIconFlyAnimation, *this);
}

} // namespace zx
