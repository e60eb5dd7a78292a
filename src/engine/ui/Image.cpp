/*
 * Draws a frame over the widget's whole size, or only a left-hand share of it, nine-sliced when a
 * slice is set and stretched otherwise.
 */
#include "engine/ui/Image.h"

namespace engine {

void Image::setFrame(FrameRef frame) {
    m_frame = std::move(frame);
    // A size of one's own survives only if it and the slice are set before the frame. A null frame
    // leaves the size alone.
    if (m_frame && !(m_slice && size() != Size{}))
        setSize(m_frame->size);
}

void Image::draw(Renderer& renderer, const DrawState& state) {
    drawPicture(renderer, state, m_frame);
}

void Image::drawPicture(Renderer& renderer, const DrawState& state, const FrameRef& frame) const {
    if (frame && m_slice)
        renderer.drawSliced(state, *frame, *m_slice, {{}, size()}, m_blend);
    else if (frame)
        renderer.drawFrame(state, *frame, {{}, size()}, m_blend);
}

void Image::drawPicturePart(Renderer& renderer, const DrawState& state, const FrameRef& frame, double share) const {
    if (!frame || share <= 0)
        return;
    const Rect part{{}, {width() * share, height()}};
    if (m_slice)
        return renderer.drawSliced(state, *frame, *m_slice, part, m_blend);

    // Cutting the frame, rather than clipping, keeps the batch going.
    SpriteFrame cut = *frame;
    cut.size.width *= share;
    // With a size of 100 and content from 10 to 90, a share of 0.5 cuts the size to 50 and keeps
    // 40 of the 80 content points, so the source is halved too.
    const double kept = std::min(cut.size.width - cut.content.minX(), cut.content.size.width);
    if (kept <= 0)
        return;
    cut.source.size.width *= kept / cut.content.size.width;
    cut.content.size.width = kept;
    renderer.drawFrame(state, cut, part, m_blend);
}

void Panel::draw(Renderer& renderer, const DrawState& state) {
    if (m_background.a > 0)
        renderer.fillRect(state, {{}, size()}, m_background);
    Image::draw(renderer, state);
}

} // namespace engine
