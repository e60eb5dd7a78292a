/*
 * Keeps coloured rectangles and segments in one list and replays it in insertion order on each
 * draw, so later shapes cover earlier ones until clear() empties it.
 */
#include "engine/graph/DrawNode.h"

#include "engine/render/Renderer.h"

namespace engine {

void DrawNode::addRect(const Rect& rect, Color color) {
    m_shapes.push_back({rect, color});
}

void DrawNode::addSegment(Vec2 from, Vec2 to, double radius, Color color) {
    m_shapes.push_back({Segment{from, to, radius}, color});
}

void DrawNode::clear() {
    m_shapes.clear();
}

std::optional<Rect> DrawNode::soleRect() const {
    // A second shape, a child or a hidden node means that one rectangle is not what shows; a lone
    // segment fails the next test.
    if (m_shapes.size() != 1 || !children().empty() || !isVisible())
        return std::nullopt;
    const Rect* rect = std::get_if<Rect>(&m_shapes.front().outline);
    return rect ? std::optional(*rect) : std::nullopt;
}

void DrawNode::draw(Renderer& renderer, const DrawState& state) {
    for (const auto& [outline, color] : m_shapes) {
        if (const auto* segment = std::get_if<Segment>(&outline))
            renderer.drawSegment(state, segment->from, segment->to, segment->radius, color);
        else
            renderer.fillRect(state, std::get<Rect>(outline), color);
    }
}

} // namespace engine
