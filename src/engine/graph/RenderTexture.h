#pragma once

#include "engine/graph/Node.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

// A picture, upright, of what `content` shows between (0, 0) and `size`. It is painted when it is first drawn, so
// hand over a node that nothing else will change.
FrameRef renderToFrame(Node* content, Size size);

} // namespace engine
