#pragma once

#include "engine/graph/Node.h"

namespace engine {

// Shows plain shapes.
class DrawNode : public Node {
public:
    void addRect(const Rect& rect, Color color);
    // With round caps and smooth edges.
    void addSegment(Vec2 from, Vec2 to, double radius, Color color);
    void clear();
};

} // namespace engine
