#pragma once

#include "engine/animation/Layout.h"

namespace zx {

// Null, with a logged error, when the screen's `kLayout` cannot be loaded: nobody could ever answer it.
template <class Screen, class... Args>
Screen* createScreen(Args&&... args) {
    return engine::loadTimeline(Screen::kLayout) ? engine::create<Screen>(std::forward<Args>(args)...) : nullptr;
}

} // namespace zx
