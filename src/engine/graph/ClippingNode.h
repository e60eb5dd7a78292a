#pragma once

#include "engine/graph/Node.h"

namespace engine {

// Shows its children only where its stencil would draw. The stencil is placed as if it were a child, and may have a
// parent of its own elsewhere.
class ClippingNode : public Node {
public:
    explicit ClippingNode(Node* stencil = nullptr) : m_stencil(stencil) {}

    void setStencil(Node* stencil) { m_stencil = stencil; }
    // Only the stencil's pixels with an alpha (0 to 1) above this count.
    void setAlphaThreshold(double threshold) { m_alphaThreshold = threshold; }

protected:
    void drawSubtree(Renderer& renderer, const DrawState& state) override;

private:
    Ref<Node> m_stencil;
    double m_alphaThreshold = 0;
};

} // namespace engine
