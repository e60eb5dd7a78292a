/*
 * Checks that turning the mouse wheel scrolls a view by way of a made-up finger drag, without
 * clicking the button underneath. turn() starts the drag at a fixed point and steps the engine and
 * the wheel by turns until the finger lifts; the tests then compare the view's offset and the
 * counts of touches and clicks.
 */
#include "host/MouseWheel.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using host::MouseWheel;
using Direction = ScrollView::Direction;

class MouseWheelTest : public testing_support::EngineTest {
protected:
    // 500 points square at the corner, with ten times that to scroll through, and a big button in sight.
    ScrollView* addView(Direction direction) {
        auto* view = scene().add<ScrollView>();
        view->setDirection(direction);
        view->setSize({500, 500});
        view->setInnerSize(direction == Direction::Vertical ? Size{500, 5000} : Size{5000, 500});
        Button* button = addButton(*view);
        // From 50 to 450 both ways, so the wheel's 250, 250 is its middle.
        button->setPosition(view->inner().toLocal({50, 50}));
        return view;
    }

    Button* addButton(Node& parent) {
        auto* button = parent.add<Button>();
        button->setAnchor({});
        button->setSize({400, 400});
        button->setTouchCallback([this](Widget&, TouchPhase) { ++touches; });
        button->setClickCallback([this] { ++clicks; });
        return button;
    }

    // Over the button, until the finger lifts.
    void turn(double notches) {
        wheel.turn({250, 250}, {0, notches});
        // The bound of 60 keeps a drag that does not end from hanging the test; the check below
        // reports it.
        for (int steps = 0; wheel.isTurning() && steps < 60; ++steps) {
            step();
            wheel.step();
        }
        EXPECT_FALSE(wheel.isTurning());
    }

    MouseWheel wheel;
    int touches = 0;
    int clicks = 0;
};

TEST_F(MouseWheelTest, TurnedTowardsThePlayerItShowsWhatLiesBelowOrToTheRightAndPressesNothing) {
    for (const Direction direction : {Direction::Vertical, Direction::Horizontal}) {
        ScrollView* view = addView(direction);
        const Vec2 start = view->offset();
        turn(-2);
        const Vec2 moved = view->offset() - start;
        // Two notches move at least 240, or 120 each. The signs differ because the content moves
        // up to show what is below, but left to show what is on the right.
        if (direction == Direction::Vertical)
            EXPECT_GE(moved.y, 240);
        else
            EXPECT_LE(moved.x, -240);
        EXPECT_EQ(direction == Direction::Vertical ? moved.x : moved.y, 0);
        view->removeFromParent();
    }
    // A touchpad's nudge moves the finger too little to make a drag.
    addView(Direction::Vertical);
    turn(-0.05);
    // Counts from the start of the test, so the full turns must not have clicked either.
    EXPECT_EQ(clicks, 0);
}

TEST_F(MouseWheelTest, WhereNoDragWouldScrollItTouchesNothing) {
    addButton(scene());
    turn(-3);
    // Stricter than no click: without a view to scroll, the finger does not even come down.
    EXPECT_EQ(touches, 0);

    // Nor when a popup covers the view.
    ScrollView* view = addView(Direction::Vertical);
    const Vec2 start = view->offset();
    auto* popup = scene().add<Node>();
    popup->keep(blockTouches(popup));
    turn(-3);
    EXPECT_EQ(view->offset(), start);
}

} // namespace
