#pragma once

#include "engine/render/Renderer.h"

namespace engine {

// The picture of one character. A blank has no texture.
struct Glyph {
    SpriteFrame frame;
    // From the pen, at the top of the line, to the picture's bottom left corner.
    Vec2 offset;

    void draw(Renderer& renderer, const DrawState& state, Vec2 pen, double scale = 1) const {
        if (frame.texture)
            renderer.drawFrame(state, frame, {pen + offset * scale, frame.size * scale});
    }
};

} // namespace engine
