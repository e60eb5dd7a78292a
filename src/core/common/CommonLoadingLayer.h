#pragma once

#include "engine/graph/Layer.h"

namespace zx {

// Dims the screen behind a spinner, and takes every touch, for as long as it is on stage.
class CommonLoadingLayer : public engine::ColorLayer {
public:
    explicit CommonLoadingLayer(engine::Color color);

    // Unless it is consumed, the back key reaches whatever lies below.
    void setConsumeBackKey(bool consume) { m_consumeBackKey = consume; }

private:
    bool m_consumeBackKey = false;
};

} // namespace zx
