/*
 * Draws a picture over the node's own size, and mirrors it by handing the renderer a rectangle
 * that runs backwards.
 */
#include "engine/graph/Sprite.h"

namespace engine {

Sprite::Sprite() {
    setAnchor(kCenter);
}

Sprite::Sprite(std::string_view frameOrFile) : Sprite(loadFrame(frameOrFile)) {}

Sprite::Sprite(FrameRef frame) : Sprite() {
    setFrame(std::move(frame));
}

void Sprite::setFrame(FrameRef frame) {
    m_frame = std::move(frame);
    // Null takes the picture away but leaves the node's size as it was.
    if (m_frame)
        setSize(m_frame->size);
}

void Sprite::setFlipped(bool horizontally, bool vertically) {
    m_flippedX = horizontally;
    m_flippedY = vertically;
}

void Sprite::draw(Renderer& renderer, const DrawState& state) {
    if (!m_frame)
        return;
    // At width 100, a horizontal flip gives x 100 and width -100, which covers the same points
    // from 0 to 100.
    const Rect target{{m_flippedX ? width() : 0, m_flippedY ? height() : 0},
                      {m_flippedX ? -width() : width(), m_flippedY ? -height() : height()}};
    renderer.drawFrame(state, *m_frame, target, m_blend);
}

} // namespace engine
