#pragma once

#include "engine/render/Renderer.h"
#include "engine/ui/Widget.h"

#include <optional>

namespace engine {

// A widget that shows a picture, stretched or nine-sliced to its size. It is anchored at its centre.
class Image : public Widget {
public:
    Image() { setAnchor(kCenter); }
    explicit Image(std::string_view frameOrFile) : Image() { setImage(frameOrFile); }

    const FrameRef& frame() const { return m_frame; }
    // The widget takes the picture's size, unless it is sliced and has a size already.
    void setFrame(FrameRef frame);
    void setImage(std::string_view frameOrFile) { setFrame(loadFrame(frameOrFile)); }
    void setSlice(const Insets& slice) { m_slice = slice; }
    void setBlend(Blend blend) { m_blend = blend; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
    // Draws any picture, or none, over the widget as its own would be drawn.
    void drawPicture(Renderer& renderer, const DrawState& state, const FrameRef& frame) const;
    // The same, showing only that share of its width from the left.
    void drawPicturePart(Renderer& renderer, const DrawState& state, const FrameRef& frame, double share) const;

private:
    FrameRef m_frame;
    std::optional<Insets> m_slice;
    Blend m_blend = Blend::Normal;
};

// A container, anchored bottom left, that may have a colour or a picture behind its children.
class Panel : public Image {
public:
    Panel() { setAnchor({}); }

    void setBackground(Color color) { m_background = color; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    Color m_background = kTransparent;
};

} // namespace engine
