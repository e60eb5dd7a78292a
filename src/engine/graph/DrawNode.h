#pragma once

#include "engine/graph/Node.h"

#include <optional>
#include <variant>

namespace engine {

// Shows plain shapes.
class DrawNode : public Node {
public:
    void addRect(const Rect& rect, Color color);
    // With round caps and smooth edges.
    void addSegment(Vec2 from, Vec2 to, double radius, Color color);
    void clear();

    // The rectangle, when one is all that the node shows.
    std::optional<Rect> soleRect() const;

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct Segment {
        Vec2 from;
        Vec2 to;
        double radius = 0;
    };

    struct Shape {
        std::variant<Rect, Segment> outline;
        Color color;
    };

    std::vector<Shape> m_shapes;
};

} // namespace engine
