/*
 * Turns a touch's place along the track into a whole percent, and draws the track, the bar cut to
 * that share and the thumb on top.
 */
#include "engine/ui/Slider.h"

namespace engine {

void Slider::setPercent(int percent) {
    m_percent = std::clamp(percent, 0, 100);
}

// The thumb overhangs the track.
Rect Slider::touchArea() const {
    const Size thumb = m_thumbFrame ? m_thumbFrame->size : Size{};
    // A track of 200 by 10 with a thumb of 40 by 40 gives an area of 240 by 40 from (-20, -15).
    const Size area{width() + thumb.width, std::max(height(), thumb.height)};
    return {size().center() - area.center(), area};
}

void Slider::onTouch(TouchPhase phase) {
    if (phase == TouchPhase::Cancelled || width() <= 0)
        return;
    const double share = std::clamp(toLocal(touch().position).x / width(), 0.0, 1.0);
    const int percent = static_cast<int>(std::lround(share * 100));
    // Stored before the callback runs, which hears only of a change.
    if (std::exchange(m_percent, percent) != percent)
        invokeCopy(m_onChange, percent);
}

void Slider::draw(Renderer& renderer, const DrawState& state) {
    const double share = m_percent / 100.0;
    Image::draw(renderer, state);
    drawPicturePart(renderer, state, m_barFrame, share);
    if (m_thumbFrame) {
        const Size thumb = m_thumbFrame->size;
        renderer.drawFrame(state, *m_thumbFrame, {size().at({share, 0.5}) - thumb.center(), thumb});
    }
}

} // namespace engine
