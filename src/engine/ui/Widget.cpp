/*
 * Follows one touch at a time from begin through move to end, and reports it to the widget's own
 * hook and callbacks. Ancestors that are widgets see each phase first; once one takes the touch,
 * this widget reports a cancel but goes on passing the touch up until the finger lifts. m_grip
 * holds which of these stages the touch is in.
 */
#include "engine/ui/Widget.h"

namespace engine {

void Widget::setTouchEnabled(bool enabled) {
    if (enabled == isTouchEnabled())
        return;
    if (!enabled) {
        m_touchSubscription.cancel();
        letGo();
        return;
    }
    m_touchSubscription =
        listenToTouches(this, {.began = [this](const Touch& touch) { return begin(touch); },
                               .moved = [this](const Touch& touch) { move(touch); },
                               .ended = [this](const Touch& touch) { end(touch, TouchPhase::Ended); },
                               .cancelled = [this](const Touch& touch) { end(touch, TouchPhase::Cancelled); }});
}

bool Widget::acceptsTouchAt(Vec2 worldPoint) const {
    return m_enabled && isTouchEnabled() && isShown() && contains(worldPoint);
}

bool Widget::contains(Vec2 worldPoint) const {
    // A child scrolled out of a clipping ancestor can't be touched where it doesn't show.
    for (const Node* ancestor = parent(); ancestor; ancestor = ancestor->parent())
        if (ancestor->clipsChildren() && !Rect{{}, ancestor->size()}.contains(ancestor->toLocal(worldPoint)))
            return false;
    return touchArea().contains(toLocal(worldPoint));
}

void Widget::onExit() {
    letGo();
}

// Forgets the touch in hand, of which nothing more will be heard.
void Widget::letGo() {
    m_pressed = false;
    if (std::exchange(m_grip, Grip::None) != Grip::None)
        offerToAncestors(TouchPhase::Cancelled);
}

bool Widget::begin(const Touch& touch) {
    // A second finger is refused while the first is down.
    if (m_grip != Grip::None || !acceptsTouchAt(touch.position))
        return false;
    m_touch = touch;
    m_grip = Grip::Held;
    m_pressed = true;
    offerToAncestors(TouchPhase::Began);
    report(TouchPhase::Began);
    return true;
}

void Widget::move(const Touch& touch) {
    if (m_grip == Grip::None)
        return;
    m_touch = touch;
    const bool isTaken = offerToAncestors(TouchPhase::Moved);
    // Checked again, since an ancestor's callback may have made this widget let go. A yielded
    // touch stops here too, having reported its cancel already.
    if (m_grip != Grip::Held)
        return;
    m_pressed = !isTaken && contains(touch.position);
    if (isTaken)
        m_grip = Grip::Yielded;
    report(isTaken ? TouchPhase::Cancelled : TouchPhase::Moved);
}

void Widget::end(const Touch& touch, TouchPhase phase) {
    // Cleared first, so that a callback which disables or removes the widget doesn't send the
    // ancestors a second end.
    const Grip grip = std::exchange(m_grip, Grip::None);
    if (grip == Grip::None)
        return;
    m_touch = touch;
    m_pressed = false;
    offerToAncestors(phase);
    if (grip == Grip::Held)
        report(contains(touch.position) ? phase : TouchPhase::Cancelled);
}

void Widget::report(TouchPhase phase) {
    onTouch(phase);
    invokeCopy(m_onTouch, *this, phase);
    // Unlike the touch callback, a click is not for a widget that was disabled under the finger.
    if (phase == TouchPhase::Ended && m_enabled)
        invokeCopy(m_onClick);
}

bool Widget::offerToAncestors(TouchPhase phase) {
    // The walk goes on after an ancestor has taken the touch, so that those further up can keep
    // track of it.
    bool isTaken = false;
    for (Node* ancestor = parent(); ancestor; ancestor = ancestor->parent())
        if (auto* widget = dynamic_cast<Widget*>(ancestor))
            isTaken |= widget->interceptTouch(phase, m_touch);
    return isTaken;
}

} // namespace engine
