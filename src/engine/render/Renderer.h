#pragma once

#include "engine/base/Geometry.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

enum class Blend { Normal, Additive };

// Where and how a node is drawn: its space in the world, and its colour and opacity after cascading.
struct DrawState {
    Transform transform;
    Color color;
};

// Draws with OpenGL ES 2, batching by texture. Rectangles are in the space of the given state.
class Renderer {
public:
    using Painter = std::function<void()>;

    // Needs a current GL context for as long as it lives; a Window has both.
    Renderer();
    ~Renderer();

    // Whole pictures: each shows what `paint` draws between (0, 0) and `area`.
    void paintWindow(const Rect& viewport, Size area, const Painter& paint);
    Bitmap paintBitmap(Size pixels, Size area, const Painter& paint);
    // May be called while another picture is being painted.
    void paintTexture(unsigned texture, Size pixels, Size area, const Painter& paint);
    // Of the last picture.
    int drawCalls() const { return m_drawCalls; }
    // The pixels that the GPU shades, as a multiple of the picture's.
    double coverage() const { return m_coverage; }

    // For painters
    void drawFrame(const DrawState& state, const SpriteFrame& frame, const Rect& target, Blend blend = Blend::Normal);
    // Nine-slice: the edges keep their size (shrinking only when the target is too small), the middle stretches.
    void drawSliced(const DrawState& state, const SpriteFrame& frame, const Insets& slice, const Rect& target,
                    Blend blend = Blend::Normal);
    void fillRect(const DrawState& state, const Rect& rect, Color color);
    // With round caps and smooth edges.
    void drawSegment(const DrawState& state, Vec2 from, Vec2 to, double radius, Color color);

    // Until the matching pop, only what lies inside is drawn. Clips nest, and cost no draw call.
    void pushClip(const Transform& transform, const Rect& rect);
    void popClip();
    // Shows `content` only where `mask` draws with an alpha (0 to 1) above the threshold. Masks nest.
    void drawMasked(const Painter& mask, double alphaThreshold, const Painter& content);

private:
    struct Pass;
    struct Stretch;

    struct Brush {
        Blend blend = Blend::Normal;
        bool wantsMipmaps = true;
    };

    void record(Pass& pass, Size pixels, Size area, const Painter& paint);
    bool wantsMipmaps(const Transform& transform, const SpriteFrame& frame, Size target) const;
    void drawPart(const DrawState& state, const SpriteFrame& frame, Stretch across, Stretch up, Brush brush);
    // Trims a part of a frame to what is not clear in it, and puts the clear holes that remain in m_clear; false when
    // it is clear whole.
    bool leaveOutClear(const Transform& transform, const SpriteFrame& frame, Stretch& across, Stretch& up, int reach);
    // The mipmap that drawing a part of a frame reads at most, 0 being the picture itself.
    int mipmapLevel(const Transform& transform, const SpriteFrame& frame, const Stretch& across,
                    const Stretch& up) const;
    // What a part of a frame samples of its texture, in pixels from the top left.
    static Rect sampledPixels(const SpriteFrame& frame, const Stretch& across, const Stretch& up);
    // Where, in the world, a part of those pixels is drawn, by an upright transform.
    static Rect inWorld(const Transform& transform, const SpriteFrame& frame, const Stretch& across, const Stretch& up,
                        const Rect& part);

    std::unique_ptr<class Gpu> m_gpu;
    std::unique_ptr<Pass> m_mainPass;
    Pass* m_pass = nullptr;
    // White, a point wide. Plain shapes are stretched from its parts.
    SpriteFrame m_disc;
    // Where the part being drawn leaves the picture as it was, kept for its memory.
    std::vector<Rect> m_clear;
    int m_drawCalls = 0;
    double m_coverage = 0;
};

} // namespace engine
