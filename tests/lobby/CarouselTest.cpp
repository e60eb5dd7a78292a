/*
 * Steps a strip of six items and checks that it drifts evenly to the left without uncovering a
 * gap. addStrip() puts the strip in the scene, isCovered() compares the items' places with the
 * visible part, and expectDrift() checks both speed and cover after each step. The tests bring the
 * strip to its hard cases, a long run, a jump near the end, a fling and too great a width, and
 * then look for the same drift.
 */
#include "engine/input/Input.h"
#include "lobby/menu/CircularScroller.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;

constexpr double kSpacing = 430;

class CarouselTest : public testing_support::EngineTest {
protected:
    zx::CircularScroller* addStrip(double width, double scale) {
        std::deque<Node*> items(6);
        std::ranges::generate(items, [] { return create<Node>(); });
        auto* strip = scene().add<zx::CircularScroller>(Size{width, 170}, items, kSpacing);
        strip->setScale(scale);
        return strip;
    }
    // The first item must start at or before the left edge and the last end at or past the right
    // one. The spread of 5 * 430 = 2150 shows that the six items still stand in one row.
    static bool isCovered(const ScrollView& strip) {
        const auto [first, last] =
            std::ranges::minmax(strip.inner().children(), {}, [](auto& item) { return item->x(); });
        const double left = -strip.offset().x;
        return first->x() <= left && last->x() + kSpacing >= left + strip.width() &&
               last->x() - first->x() == 5 * kSpacing;
    }
    // Fails on any step that is not a steady one, or that shows a gap.
    static void expectDrift(const ScrollView& strip, int steps) {
        for (int count = 0; count < steps; ++count) {
            const double before = strip.offset().x;
            step();
            ASSERT_NEAR(before - strip.offset().x, 110 * kStepSeconds, 1e-4) << "step " << count;
            ASSERT_TRUE(isCovered(strip)) << "step " << count;
        }
    }
};

TEST_F(CarouselTest, DriftsEvenlyForAnHourAndAfterAJumpNearItsEnd) {
    // As on a 4:3 screen.
    ScrollView* strip = addStrip(1290, 0.75);
    expectDrift(*strip, 3600 * 60);
    strip->jumpToPercent(99.95);
    step();
    EXPECT_NEAR(strip->percent(), 50, 0.01);
    expectDrift(*strip, 600);
}

TEST_F(CarouselTest, AFlingEitherWayShowsNoGapAndEndsInTheDrift) {
    ScrollView* strip = addStrip(1290, 1);
    // Dividing by the stride cancels its sign, so one check serves both ways: after the release
    // the strip must coast over 20 strides, 2000 units, the way it was flung.
    for (const double stride : {100, -100}) {
        Vec2 finger{645, 80};
        dispatchTouch(TouchPhase::Began, finger);
        for (int count = 0; count < 6; ++count) {
            dispatchTouch(TouchPhase::Moved, finger += {stride, 0});
            step();
        }
        const double released = strip->offset().x;
        dispatchTouch(TouchPhase::Ended, finger);
        for (int count = 0; count < 62; ++count) {
            step();
            ASSERT_TRUE(isCovered(*strip));
        }
        EXPECT_GT((strip->offset().x - released) / stride, 20);
        expectDrift(*strip, 10);
    }
}

TEST_F(CarouselTest, AStripWiderThanItsItemsDoesNotHang) {
    // Six items cover 6 * 430 = 2580 of the 3000, so cover cannot be asked here, just the drift:
    // 110 a second for 10 seconds.
    ScrollView* strip = addStrip(3000, 1);
    const double start = strip->offset().x;
    wait(10);
    EXPECT_NEAR(start - strip->offset().x, 1100, 5);
}

} // namespace
