/*
 * Cuts the bar's picture to m_percent / 100 of its width when drawing.
 */
#include "engine/ui/LoadingBar.h"

namespace engine {

void LoadingBar::setPercent(double percent) {
    // std::clamp would let a NaN through.
    m_percent = std::isnan(percent) ? 0 : std::clamp(percent, 0.0, 100.0);
}

void LoadingBar::draw(Renderer& renderer, const DrawState& state) {
    drawPicturePart(renderer, state, frame(), m_percent / 100);
}

} // namespace engine
