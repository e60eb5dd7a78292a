#pragma once

#include "engine/graph/Node.h"
#include "engine/render/Renderer.h"

namespace engine {

// Shows one picture, stretched to its size, or none. It is anchored at its centre.
class Sprite : public Node {
public:
    Sprite();
    // A frame of a loaded sheet or else a picture file; with neither, a logged error and no picture.
    explicit Sprite(std::string_view frameOrFile);
    explicit Sprite(FrameRef frame);

    const FrameRef& frame() const { return m_frame; }
    // The sprite takes the picture's size.
    void setFrame(FrameRef frame);
    void setImage(std::string_view frameOrFile) { setFrame(loadFrame(frameOrFile)); }

    void setFlipped(bool horizontally, bool vertically);
    void setBlend(Blend blend) { m_blend = blend; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    FrameRef m_frame;
    Blend m_blend = Blend::Normal;
    bool m_flippedX = false;
    bool m_flippedY = false;
};

} // namespace engine
