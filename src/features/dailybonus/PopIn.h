#pragma once

#include "engine/actions/Actions.h"
#include "engine/graph/Node.h"

namespace zx {

// The entrance of the login bonus's dialogs: the shade fades in while the panel overshoots and settles at that scale.
inline void popIn(engine::Node& shade, engine::Node& panel, double scale, std::function<void()> onSettled) {
    namespace act = engine::act;
    constexpr double kGrowSeconds = 0.2;
    constexpr double kSettleSeconds = 0.25;
    constexpr double kOvershoot = 0.1;

    shade.runAction(act::fadeTo(kGrowSeconds + kSettleSeconds, shade.opacity()));
    shade.setOpacity(0);
    panel.setScale(0);
    panel.runAction(act::sequence({act::scaleTo(kGrowSeconds, scale + kOvershoot), act::scaleTo(kSettleSeconds, scale),
                                   act::call(std::move(onSettled))}));
}

// Once the reward is paid, whatever the chain of popups shows next waits beneath the dialog until it has gone; the
// coins that fly to the bar still pass over it.
inline void keepOnTopWhileLeaving(engine::Node& dialog) {
    constexpr int kAboveTheNextPopup = 90;
    dialog.setZ(kAboveTheNextPopup);
}

} // namespace zx
