#pragma once

#include "core/sound/SoundsHandler.h"
#include "engine/graph/Node.h"

namespace zx {

// Loops a piece of music for as long as it is on stage: add it to the screen that the music belongs to.
class ScreenMusic : public engine::Node {
public:
    explicit ScreenMusic(std::string_view music) : m_music(music) {}

private:
    void onEnter() override { m_id = SoundsHandler::playMusic(m_music, true); }
    void onExit() override { SoundsHandler::stopMusic(m_id); }

    std::string m_music;
    engine::SoundId m_id = engine::kNoSound;
};

} // namespace zx
