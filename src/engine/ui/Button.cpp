/*
 * Picks the picture for a button's or check box's state, shrinks and tints a pressed one, and
 * flips the check box when a touch ends.
 */
#include "engine/ui/Button.h"

namespace engine {
namespace {

constexpr Color kPressedTint{222, 222, 222};

} // namespace

void Button::draw(Renderer& renderer, const DrawState& state) {
    if (!isEnabled() && m_disabledFrame)
        drawPicture(renderer, state, m_disabledFrame);
    else
        drawPicture(renderer, state, isPressed() && m_pressedFrame ? m_pressedFrame : frame());
}

void Button::drawSubtree(Renderer& renderer, const DrawState& state) {
    if (!isPressed())
        return Image::drawSubtree(renderer, state);
    // The shift keeps the centre in place: at scale 0.9, a width of 100 moves by 5, and 50 maps to
    // 45 + 5.
    const Transform aboutCenter{{m_pressedScale, 0}, {0, m_pressedScale}, size().center() * (1 - m_pressedScale)};
    Image::drawSubtree(renderer, {state.transform * aboutCenter, state.color * kPressedTint});
}

void CheckBox::onTouch(TouchPhase phase) {
    if (phase != TouchPhase::Ended || !isEnabled())
        return;
    // Flipped before the call, so the callback finds the new state.
    m_selected = !m_selected;
    invokeCopy(m_onToggle, bool(m_selected));
}

void CheckBox::draw(Renderer& renderer, const DrawState& state) {
    // The selected picture wins over the disabled and pressed ones.
    if (m_selected && m_selectedFrame)
        drawPicture(renderer, state, m_selectedFrame);
    else
        Button::draw(renderer, state);
}

} // namespace engine
