#pragma once

#include "engine/graph/Node.h"

namespace engine {

// A node as large as the visible area. Its anchor, the centre, is what it scales and turns about but does not move it.
class Layer : public Node {
public:
    Layer();

    Transform transformToParent() const override;
};

// A layer filled with one colour. The fill does not tint the children.
class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color fill = kTransparent) : m_fill(fill) {}

    Color fill() const { return m_fill; }
    void setFill(Color fill) { m_fill = fill; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    Color m_fill;
};

// The root of what is on stage.
class Scene : public Layer {};

} // namespace engine
