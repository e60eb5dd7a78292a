/*
 * Fits layers to the stage's visible size, which is read at construction.
 */
#include "engine/graph/Layer.h"

#include "engine/graph/Stage.h"
#include "engine/render/Renderer.h"

namespace engine {

Layer::Layer() {
    setAnchor(kCenter);
    setSize(stage().visibleSize());
}

Transform Layer::transformToParent() const {
    Transform transform = Node::transformToParent();
    // Unscaled 400 by 300 at (0, 0): the base origin (-200, -150) plus (200, 150) gives (0, 0).
    transform.origin += size().at(anchor());
    return transform;
}

void ColorLayer::draw(Renderer& renderer, const DrawState& state) {
    renderer.fillRect(state, {{}, size()}, m_fill);
}

} // namespace engine
