#pragma once

#include "core/popups/ModalLayer.h"
#include "core/sound/SoundsHandler.h"

namespace zx {

// The base of the celebrations and picks: a modal screen that the whole game waits for, and that may be silent.
class AnimationLayer : public ModalLayer {
protected:
    AnimationLayer(std::string_view layoutFile, ModalStyle style, bool sound)
        : ModalLayer(layoutFile, std::move(style)), m_hasSound(sound) {}

    engine::SoundId playSfx(std::string_view name, bool loop = false) const {
        return m_hasSound ? SoundsHandler::playSfx(name, loop) : engine::kNoSound;
    }
    bool hasSound() const { return m_hasSound; }

private:
    bool m_hasSound;
};

} // namespace zx
