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

} // namespace zx
