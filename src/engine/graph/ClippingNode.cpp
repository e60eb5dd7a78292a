#include "engine/graph/ClippingNode.h"

#include "engine/graph/DrawNode.h"
#include "engine/render/Renderer.h"

namespace engine {

void ClippingNode::drawSubtree(Renderer& renderer, const DrawState& state) {
    if (!m_stencil)
        return;

    // A plain rectangle needs no stencil buffer, and so no draw calls of its own.
    const auto* shapes = dynamic_cast<const DrawNode*>(m_stencil.get());
    if (const std::optional<Rect> rect = shapes ? shapes->soleRect() : std::nullopt) {
        renderer.pushClip(state.transform * shapes->transformToParent(), *rect);
        Node::drawSubtree(renderer, state);
        renderer.popClip();
        return;
    }
    // Fading the node must not shrink its mask.
    renderer.drawMasked(
        [&] {
            m_stencil->render(renderer, {state.transform, kWhite});
        },
        m_alphaThreshold, [&] { Node::drawSubtree(renderer, state); });
}

} // namespace engine
