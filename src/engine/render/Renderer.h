#pragma once

#include "engine/base/Geometry.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

enum class Blend { Normal, Additive };

// Where and how a node is drawn: its space in the world, and its colour and opacity after cascading.
struct DrawState {
    Transform transform;
    Color color;
};

// Draws with OpenGL ES 2, batching by texture and blend. Rectangles are in the space of the given state.
class Renderer {
public:
    void drawFrame(const DrawState& state, const SpriteFrame& frame, const Rect& target, Blend blend = Blend::Normal);
    // Nine-slice: the edges keep their size (shrinking only when the target is too small), the middle stretches.
    void drawSliced(const DrawState& state, const SpriteFrame& frame, const Insets& slice, const Rect& target,
                    Blend blend = Blend::Normal);
    void fillRect(const DrawState& state, const Rect& rect, Color color);

    // Until the matching pop, only what lies inside is drawn. Clips nest.
    void pushClip(const Transform& transform, const Rect& rect);
    void popClip();
};

} // namespace engine
