#pragma once

#include "engine/actions/Easing.h"
#include "engine/ui/Image.h"

namespace engine {

// A window onto a larger inner container, which the player drags and flings along one axis.
// Adding, removing and look-up go to the inner container; its position is the offset.
class ScrollView : public Panel {
public:
    enum class Direction { Horizontal, Vertical };
    // A drag reports Moved and then Dragged; any other change of the offset only Moved.
    enum class ScrollEvent { Dragged, Moved };

    ScrollView();

    void setDirection(Direction direction) { m_direction = direction; }
    // Whether the content may be pulled past its ends, and springs back.
    void setBounces(bool bounces) { m_bounces = bounces; }
    void setScrollCallback(std::function<void(ScrollEvent)> callback) { m_onScroll = std::move(callback); }

    Node& inner() const { return *m_inner; }
    Size innerSize() const { return m_inner->size(); }
    // Never smaller than the view. The top edge and the left one stay where they are, as far as they can.
    void setInnerSize(Size size);

    Vec2 offset() const { return m_inner->position(); }
    // Not held within the ends.
    void setOffset(Vec2 offset);
    // From 0, at the left or top end, to 100.
    double percent() const;
    void jumpToPercent(double percent);
    void scrollTo(Vec2 offset, double seconds, Easing easing = Easing::Linear);
    void stopScrolling();

    // Whether a finger is down on the view or on a widget in it.
    bool isHeld() const { return m_held; }
    // Whether it is gliding, springing back or in a timed scroll.
    bool isScrolling() const { return m_motion != Motion::None; }

protected:
    // Called every step while on stage.
    virtual void update(double seconds);
    // Called on release, with the speed along the axis in points a second.
    virtual void startInertia(double velocity);

    void onTouch(TouchPhase phase) override;
    bool interceptTouch(TouchPhase phase, const Touch& touch) override;
    void onResized() override;
    void onEnter() override;
    void onExit() override;

    Direction direction() const { return m_direction; }

private:
    enum class Motion { None, Gliding, Timed };

    struct TimedScroll {
        Vec2 from;
        Vec2 to;
        double seconds = 0;
        double elapsed = 0;
        Easing easing = Easing::Linear;
    };

    bool follow(TouchPhase phase, const Touch& touch);
    void drag(double distance);
    void glide(double seconds);
    void advanceTimedScroll(double seconds);

    double along(Vec2 vector) const;
    void setOffsetAlong(double offset);
    double lowestOffset() const;
    double overshoot() const;

    Node* m_inner = nullptr;
    Size m_wantedInnerSize;
    double m_laidOutHeight = 0;
    Direction m_direction = Direction::Vertical;
    bool m_bounces = false;
    std::function<void(ScrollEvent)> m_onScroll;

    bool m_held = false;
    bool m_dragging = false;
    double m_draggedThisStep = 0;
    double m_velocity = 0;
    Motion m_motion = Motion::None;
    TimedScroll m_timed;
};

// A scroll view that lines its items up, from the top or from the left, centred on the other axis.
class ListView : public ScrollView {
public:
    void setSpacing(double spacing) { m_spacing = spacing; }
    void addItem(Node* item);
    // Lines the items up again, after some were removed or resized.
    void refresh();
    // Shortens a column that scrolls to a whole number of its rows, all as tall as the first, so that none shows cut
    // at rest. Its top edge stays where it is.
    void showWholeRows();

private:
    double m_spacing = 0;
};

} // namespace engine
