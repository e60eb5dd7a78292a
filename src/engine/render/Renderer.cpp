#include "engine/render/Renderer.h"

#include "engine/render/Gpu.h"

#include <numbers>

namespace engine {
namespace {

class DiscTexture : public Texture {
public:
    static constexpr int kSide = 64;
    // The clear margin lets the edge fade out at every mipmap level that a thin line uses.
    static constexpr double kRadius = 24;

    Size pixelSize() const override { return {kSide, kSide}; }

private:
    void fill(Renderer&) override {
        constexpr double kEdgeWidth = 3;
        Bitmap bitmap(kSide, kSide);
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                const double distance = (Vec2{x + 0.5, y + 0.5} - pixelSize().center()).length();
                const double cover = 0.5 + (kRadius - distance) / kEdgeWidth;
                bitmap.at(x, y) = premultiplied(kWhite.withAlpha(toChannel(255 * cover)));
            }
        }
        upload(bitmap, OpaqueCells(bitmap));
    }
};

} // namespace

// The picture being painted.
struct Renderer::Pass {
    DrawList list;
    double pixelsPerPoint = 1;
    double pixelCount = 0;
    // What the next polygon gets, but for its texture.
    Material material;
};

// Along one axis: a run of a frame's points, and the run of the target that it covers.
struct Renderer::Stretch {
    double from;
    double to;
    double targetFrom;
    double targetTo;

    // The two edges and the middle.
    static std::array<Stretch, 3> sliced(double length, double before, double after, double start, double end) {
        const double shrink = end - start < before + after ? std::max(end - start, 0.0) / (before + after) : 1;
        const double middleStart = start + before * shrink;
        const double middleEnd = end - after * shrink;
        return {{{0, before, start, middleStart},
                 {before, length - after, middleStart, middleEnd},
                 {length - after, length, middleEnd, end}}};
    }

    // The quad that draws the part of a frame that runs along `across` and `up`.
    static DrawList::Quad quad(const Transform& transform, const SpriteFrame& frame, const Stretch& across,
                               const Stretch& up) {
        const Rect& content = frame.content;
        const Size pixels = frame.texture->pixelSize();
        const auto u = [&](double x) {
            return (frame.source.minX() + (x - content.minX()) / content.size.width * frame.source.size.width) /
                   pixels.width;
        };
        const auto v = [&](double y) {
            return (frame.source.maxY() - (y - content.minY()) / content.size.height * frame.source.size.height) /
                   pixels.height;
        };
        return {{
            {transform.apply(Vec2{across.targetFrom, up.targetFrom}), {u(across.from), v(up.from)}},
            {transform.apply(Vec2{across.targetTo, up.targetFrom}), {u(across.to), v(up.from)}},
            {transform.apply(Vec2{across.targetTo, up.targetTo}), {u(across.to), v(up.to)}},
            {transform.apply(Vec2{across.targetFrom, up.targetTo}), {u(across.from), v(up.to)}},
        }};
    }

    // Leaves out what lies beyond the two bounds; false when that is everything.
    bool trim(double low, double high) {
        if (to < low || from > high)
            return false;
        const Stretch whole = *this;
        const auto targetAt = [&](double point) {
            return mix(whole.targetFrom, whole.targetTo, (point - whole.from) / (whole.to - whole.from));
        };
        if (from < low)
            targetFrom = targetAt(from = low);
        if (to > high)
            targetTo = targetAt(to = high);
        return targetFrom != targetTo;
    }
};

Renderer::Renderer() : m_gpu(std::make_unique<Gpu>()), m_mainPass(std::make_unique<Pass>()) {
    const auto disc = std::make_shared<DiscTexture>();
    m_disc = {disc, {{}, disc->pixelSize()}, {1, 1}, {{}, {1, 1}}};
}

Renderer::~Renderer() {
    Texture::forgetAll();
}

void Renderer::paintWindow(const Rect& viewport, Size area, const Painter& paint) {
    record(*m_mainPass, viewport.size, area, paint);
    m_gpu->drawToWindow(m_mainPass->list, area, viewport);
}

Bitmap Renderer::paintBitmap(Size pixels, Size area, const Painter& paint) {
    record(*m_mainPass, pixels, area, paint);
    return m_gpu->drawToBitmap(m_mainPass->list, area, pixels);
}

void Renderer::paintTexture(unsigned texture, Size pixels, Size area, const Painter& paint) {
    Pass pass;
    record(pass, pixels, area, paint);
    m_gpu->drawToTexture(pass.list, area, texture, pixels);
}

void Renderer::record(Pass& pass, Size pixels, Size area, const Painter& paint) {
    Pass* const outer = std::exchange(m_pass, &pass);
    pass.list.begin(area);
    pass.pixelsPerPoint = pixels.height / area.height;
    pass.pixelCount = pixels.width * pixels.height;
    paint();
    pass.list.finish();
    m_drawCalls = static_cast<int>(pass.list.batches().size());
    m_coverage = pass.list.coveredArea() / (area.width * area.height);
    m_pass = outer;
}

void Renderer::drawFrame(const DrawState& state, const SpriteFrame& frame, const Rect& target, Blend blend) {
    drawPart(state, frame, {0, frame.size.width, target.minX(), target.maxX()},
             {0, frame.size.height, target.minY(), target.maxY()},
             {blend, wantsMipmaps(state.transform, frame, target.size)});
}

void Renderer::drawSliced(const DrawState& state, const SpriteFrame& frame, const Insets& slice, const Rect& target,
                          Blend blend) {
    const auto columns = Stretch::sliced(frame.size.width, slice.left, slice.right, target.minX(), target.maxX());
    const auto rows = Stretch::sliced(frame.size.height, slice.bottom, slice.top, target.minY(), target.maxY());
    const Brush brush{blend, wantsMipmaps(state.transform, frame, target.size)};
    for (const Stretch& row : rows) {
        for (const Stretch& column : columns)
            drawPart(state, frame, column, row, brush);
    }
}

void Renderer::fillRect(const DrawState& state, const Rect& rect, Color color) {
    drawPart({state.transform, state.color * color}, m_disc, {0.5, 0.5, rect.minX(), rect.maxX()},
             {0.5, 0.5, rect.minY(), rect.maxY()}, {.wantsMipmaps = false});
}

void Renderer::drawSegment(const DrawState& state, Vec2 from, Vec2 to, double radius, Color color) {
    const double length = (to - from).length();
    const Vec2 along = length > 0 ? (to - from) / length : Vec2{1, 0};
    const DrawState placed{state.transform * Transform{along, {-along.y, along.x}, from}, state.color * color};
    const double reach = radius * DiscTexture::kSide / (2 * DiscTexture::kRadius);
    for (const Stretch& part : {Stretch{0, 0.5, -reach, 0}, {0.5, 0.5, 0, length}, {0.5, 1, length, length + reach}})
        drawPart(placed, m_disc, part, {0, 1, -reach, reach}, {});
}

// Mipmaps add to the cost of a pixel where there is no GPU, and the GPU's bias keeps them from being used at all until
// a picture is much reduced; so only then does it get them. The least magnified axis decides, as it does on the GPU.
bool Renderer::wantsMipmaps(const Transform& transform, const SpriteFrame& frame, Size target) const {
    constexpr double kMuchReduced = 0.6;
    const double texelsPerPoint = frame.source.size.width / frame.content.size.width;
    const double magnification = std::min(transform.xAxis.length() * std::abs(target.width) / frame.size.width,
                                          transform.yAxis.length() * std::abs(target.height) / frame.size.height);
    return magnification * m_pass->pixelsPerPoint / texelsPerPoint < kMuchReduced;
}

void Renderer::drawPart(const DrawState& state, const SpriteFrame& frame, Stretch across, Stretch up, Brush brush) {
    const Rect& content = frame.content;
    if (state.color.a == 0 || !across.trim(content.minX(), content.maxX()) || !up.trim(content.minY(), content.maxY()))
        return;

    // Asked first, so that what is never seen is never decoded.
    const double share = m_pass->list.shareInSight(state.transform.apply(Rect{
        {across.targetFrom, up.targetFrom}, Size{across.targetTo - across.targetFrom, up.targetTo - up.targetFrom}}));
    if (share == 0)
        return;

    Material material = m_pass->material;
    material.texture = frame.texture->prepare(*this, brush.wantsMipmaps);
    material.usesMipmaps = brush.wantsMipmaps && frame.texture->prepareMipmaps();
    const Color color = premultiplied(state.color);
    const bool addsLight = brush.blend == Blend::Additive && material.stencilUse == StencilUse::Test;
    const Color drawn = addsLight ? color.withAlpha(0) : color;
    std::optional<Rect> opaque;
    m_clear.clear();
    // Most of what is drawn is small, and what it would leave out is not worth the asking; nor is anything in a tiny
    // picture, where the cutting would cost more than the pixels that it spares.
    constexpr double kFewestPixelsWorthCutting = 2048;
    if (share >= DrawList::kSmallestHidingShare && share * m_pass->pixelCount >= kFewestPixelsWorthCutting) {
        // Its clear edges are mostly trimmed away already.
        constexpr double kSmallestClearingShare = 1.0 / 64;
        // A mask discards what is clear, as long as its threshold is not below 0.
        const bool mayClear = share >= kSmallestClearingShare && material.alphaThreshold >= 0;
        // Masks and masked parts are drawn only in places.
        const bool isUpright = state.transform.xAxis.y == 0 && state.transform.yAxis.x == 0;
        const bool mayHide = !addsLight && color.a == 255 && isUpright && material.stencilUse == StencilUse::Test &&
                             material.maskDepth == 0;
        const int reach =
            mayClear || mayHide ? OpaqueCells::reachAt(mipmapLevel(state.transform, frame, across, up)) : 0;
        if (mayClear && !leaveOutClear(state.transform, frame, across, up, reach))
            return;
        if (mayHide) {
            if (const std::optional<Rect> part = frame.texture->opaquePart(sampledPixels(frame, across, up), reach))
                opaque = inWorld(state.transform, frame, across, up, *part);
        }
    }
    m_pass->list.add(material, Stretch::quad(state.transform, frame, across, up), drawn, opaque, m_clear);
}

bool Renderer::leaveOutClear(const Transform& transform, const SpriteFrame& frame, Stretch& across, Stretch& up,
                             int reach) {
    const Rect sampled = sampledPixels(frame, across, up);
    if (sampled.size.width <= 0 || sampled.size.height <= 0)
        return true;
    const OpaqueCells::ClearParts* clear = frame.texture->clearParts(sampled, reach);
    if (!clear)
        return true;
    if (!clear->visible)
        return false;

    // From pixels back to the frame's points.
    const Rect& content = frame.content;
    const Rect& source = frame.source;
    const auto x = [&](double pixel) {
        return content.minX() + (pixel - source.minX()) / source.size.width * content.size.width;
    };
    const auto y = [&](double pixel) {
        return content.minY() + (source.maxY() - pixel) / source.size.height * content.size.height;
    };
    const Rect& visible = *clear->visible;
    if (!across.trim(x(visible.minX()), x(visible.maxX())) || !up.trim(y(visible.maxY()), y(visible.minY())))
        return false;
    if (transform.xAxis.y == 0 && transform.yAxis.x == 0) {
        for (const Rect& hole : clear->holes)
            m_clear.push_back(inWorld(transform, frame, across, up, hole));
    }
    return true;
}

// The GPU reads from the mipmap for the texels that a pixel spans along the axis that spans most, which it may
// overestimate by up to a square root of two for a turned picture; its bias only lowers that.
int Renderer::mipmapLevel(const Transform& transform, const SpriteFrame& frame, const Stretch& across,
                          const Stretch& up) const {
    constexpr int kDeepest = 16;
    // The GPU picks the nearest: the first while fewer than 1.41 texels to a pixel, with a little to spare for
    // rounding.
    constexpr double kFirstBound = 1.4;
    const bool isUpright = transform.xAxis.y == 0 && transform.yAxis.x == 0;
    const auto texelsPerPixel = [&](const Stretch& stretch, double texels, double points, Vec2 axis) {
        const double length = isUpright ? std::abs(axis.x + axis.y) : axis.length();
        const double spanned = std::abs(stretch.targetTo - stretch.targetFrom) * length * m_pass->pixelsPerPoint;
        return (stretch.to - stretch.from) * texels / points / spanned;
    };
    const double most =
        std::max(texelsPerPixel(across, frame.source.size.width, frame.content.size.width, transform.xAxis),
                 texelsPerPixel(up, frame.source.size.height, frame.content.size.height, transform.yAxis)) *
        (isUpright ? 1 : std::numbers::sqrt2);
    int level = 0;
    for (double bound = kFirstBound; most > bound && level < kDeepest; bound *= 2)
        ++level;
    return level;
}

Rect Renderer::sampledPixels(const SpriteFrame& frame, const Stretch& across, const Stretch& up) {
    const Rect& content = frame.content;
    const Rect& source = frame.source;
    const auto u = [&](double x) {
        return source.minX() + (x - content.minX()) / content.size.width * source.size.width;
    };
    const auto v = [&](double y) {
        return source.maxY() - (y - content.minY()) / content.size.height * source.size.height;
    };
    return {{u(across.from), v(up.to)}, Size{u(across.to) - u(across.from), v(up.from) - v(up.to)}};
}

Rect Renderer::inWorld(const Transform& transform, const SpriteFrame& frame, const Stretch& across, const Stretch& up,
                       const Rect& part) {
    const Rect sampled = sampledPixels(frame, across, up);
    // Back from pixels to the target, along each axis; a part that samples a single column or row spans it whole.
    const auto along = [](const Stretch& stretch, double length, double fromPixels, double toPixels) {
        const double from = length == 0 ? 0 : fromPixels / length;
        const double to = length == 0 ? 1 : toPixels / length;
        return std::pair{mix(stretch.targetFrom, stretch.targetTo, from),
                         mix(stretch.targetFrom, stretch.targetTo, to)};
    };
    const auto [left, right] =
        along(across, sampled.size.width, part.minX() - sampled.minX(), part.maxX() - sampled.minX());
    // Rows run downwards in the texture and upwards in the target.
    const auto [bottom, top] =
        along(up, sampled.size.height, sampled.maxY() - part.maxY(), sampled.maxY() - part.minY());
    return transform.apply(
        Rect{{std::min(left, right), std::min(bottom, top)}, Size{std::abs(right - left), std::abs(top - bottom)}});
}

void Renderer::pushClip(const Transform& transform, const Rect& rect) {
    m_pass->list.pushClip(transform, rect);
}

void Renderer::popClip() {
    m_pass->list.popClip();
}

void Renderer::drawMasked(const Painter& mask, double alphaThreshold, const Painter& content) {
    Material& material = m_pass->material;
    const Material outer = material;
    // A mask cannot itself be masked.
    if (outer.stencilUse != StencilUse::Test)
        return content();

    const auto threshold = static_cast<float>(alphaThreshold);
    material = {.stencilUse = StencilUse::Raise, .maskDepth = outer.maskDepth, .alphaThreshold = threshold};
    mask();
    material = {.maskDepth = outer.maskDepth + 1};
    content();
    material = {.stencilUse = StencilUse::Lower, .maskDepth = outer.maskDepth + 1, .alphaThreshold = threshold};
    mask();
    material = outer;
}

} // namespace engine
