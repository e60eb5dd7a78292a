#pragma once

#include "engine/graph/Node.h"
#include "engine/input/Input.h"

namespace engine {

// A node that can be touched inside its rectangle. It takes no new touch while it is disabled or not shown, though it
// does at opacity 0, and it always reports the end of a touch that it has taken.
class Widget : public Node {
public:
    // Ended is a release inside; Cancelled one outside, or a scroll view taking the touch for a drag.
    using TouchCallback = std::function<void(Widget& sender, TouchPhase phase)>;

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isTouchEnabled() const { return static_cast<bool>(m_touchSubscription); }
    // A touch-enabled widget swallows the touches inside it.
    void setTouchEnabled(bool enabled);

    // Each replaces the callback before it. A click comes after the touch callback's Ended.
    void setTouchCallback(TouchCallback callback) { m_onTouch = std::move(callback); }
    void setClickCallback(std::function<void()> callback) { m_onClick = std::move(callback); }

    // The touch in hand, or the last one.
    const Touch& touch() const { return m_touch; }
    // Whether a finger is down on it, and inside.
    bool isPressed() const { return m_pressed; }
    // Whether a touch that began at this world point, and reached the widget, would be taken.
    bool acceptsTouchAt(Vec2 worldPoint) const;

protected:
    // In the widget's own space.
    virtual Rect touchArea() const { return {{}, size()}; }
    // For the kinds of widget; called before the touch callback.
    virtual void onTouch(TouchPhase /*phase*/) {}
    // Shown the touches of the widgets below this one. Answering true to a move cancels the touch for that widget.
    virtual bool interceptTouch(TouchPhase /*phase*/, const Touch& /*touch*/) { return false; }

    void onExit() override;

private:
    bool begin(const Touch& touch);
    void move(const Touch& touch);
    void end(const Touch& touch, TouchPhase phase);
    void letGo();
    void report(TouchPhase phase);
    bool offerToAncestors(TouchPhase phase);
    bool contains(Vec2 worldPoint) const;

    // Yielded: the finger is still down, but an ancestor has taken it.
    enum class Grip { None, Held, Yielded };

    Subscription m_touchSubscription;
    TouchCallback m_onTouch;
    std::function<void()> m_onClick;
    Touch m_touch;
    Grip m_grip = Grip::None;
    bool m_enabled = true;
    bool m_pressed = false;
};

} // namespace engine
