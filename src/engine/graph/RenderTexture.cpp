/*
 * Turns a node tree into a sprite frame by way of a texture, whose `fill` runs the content's
 * render inside `paintTexture`.
 */
#include "engine/graph/RenderTexture.h"

#include "engine/graph/Stage.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

class RenderTexture : public Texture {
public:
    RenderTexture(Node* content, Size area) : m_content(content), m_area(area) {
        const Size pixels = area * stage().contentScale();
        // Rounded up so that a part of a pixel at the edge gets a whole one: 100.5 points at scale
        // 1 give 101. The floor of 1 keeps an area of 0 from asking for a texture without pixels.
        m_pixelSize = {std::max(std::ceil(pixels.width), 1.0), std::max(std::ceil(pixels.height), 1.0)};
    }

    Size pixelSize() const override { return m_pixelSize; }

private:
    void fill(Renderer& renderer) override {
        paint([&](unsigned name) {
            renderer.paintTexture(name, m_pixelSize, m_area, [&] {
                if (m_content)
                    m_content->render(renderer, {});
            });
        });
    }

    Ref<Node> m_content;
    Size m_area;
    Size m_pixelSize;
};

} // namespace

FrameRef renderToFrame(Node* content, Size size) {
    const auto texture = std::make_shared<RenderTexture>(content, size);
    return std::make_shared<SpriteFrame>(SpriteFrame{texture, {{}, texture->pixelSize()}, size, {{}, size}});
}

} // namespace engine
