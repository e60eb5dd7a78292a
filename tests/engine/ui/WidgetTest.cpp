/*
 * Drives buttons, scroll views and lists with made-up touches and checks what they report and
 * where they end up. Buttons from addButton write each phase they receive into one shared list, so
 * a touch that reaches two of them, or the wrong one, shows up as extra entries. Swipes advance
 * the engine by a step after each move, and wait then gives flings and springs the time to finish.
 */
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;
using enum TouchPhase;

namespace {

struct WidgetTest : testing_support::EngineTest {
    // Covers (0, 0) to (100, 100) of its parent.
    Button* addButton(Node& parent) {
        auto* button = parent.add<Button>();
        button->setAnchor({});
        button->setSize({100, 100});
        button->setTouchCallback([this](Widget&, TouchPhase phase) { phases.push_back(phase); });
        return button;
    }

    ScrollView* addRow() {
        auto* row = scene().add<ScrollView>();
        row->setDirection(ScrollView::Direction::Horizontal);
        row->setBounces(true);
        row->setSize({500, 100});
        row->setInnerSize({5000, 100});
        return row;
    }

    // With no steps, this is a touch that begins and ends at the same point.
    static void swipe(Vec2 from, Vec2 perStep, int steps) {
        dispatchTouch(Began, from);
        for (int i = 1; i <= steps; ++i) {
            dispatchTouch(Moved, from + perStep * i);
            step();
        }
        dispatchTouch(Ended, from + perStep * steps);
    }

    std::vector<TouchPhase> phases;
};

TEST_F(WidgetTest, TakesATouchOnlyWhenEnabledAndShownButAlwaysReportsItsEnd) {
    auto* group = scene().add<Node>();
    Button* button = addButton(*group);
    group->setVisible(false);
    tap(button);
    group->setVisible(true);
    button->setEnabled(false);
    tap(button);
    EXPECT_THAT(phases, ElementsAre());

    button->setEnabled(true);
    // A fully transparent button still counts as shown and takes touches, unlike one that is
    // hidden or disabled.
    button->setOpacity(0);
    // One move takes the finger from x 50 to 250, off the 100 wide button, so the touch ends as
    // Cancelled rather than Ended.
    swipe({50, 50}, {200, 0}, 1);
    dispatchTouch(Began, {50, 50});
    // Hiding and disabling the button in mid-touch must not swallow the end, or whoever saw Began
    // would wait for it in vain.
    button->setVisible(false);
    button->setEnabled(false);
    dispatchTouch(Ended, {50, 50});
    EXPECT_THAT(phases, ElementsAre(Began, Moved, Cancelled, Began, Ended));
}

TEST_F(WidgetTest, ABlockerBlocksWhatIsUnderItButNotItsChildren) {
    Button* under = addButton(scene());
    auto* popup = scene().add<Node>();
    popup->setVisible(false);
    popup->keep(blockTouches(popup));
    // The blocker works even while its popup is hidden, so this tap reaches nothing.
    tap(under);
    EXPECT_THAT(phases, ElementsAre());

    popup->setVisible(true);
    // The new button lies over the one below. Two phases, not four, show that only one of them got
    // the tap.
    tap(addButton(*popup));
    EXPECT_THAT(phases, ElementsAre(Began, Ended));
}

TEST_F(WidgetTest, OnlyTheOverlayTakesInputWhilePaused) {
    Button* inGame = addButton(scene());
    stage().pause();
    tap(inGame);
    EXPECT_THAT(phases, ElementsAre());
    tap(addButton(stage().overlay()));
    EXPECT_THAT(phases, ElementsAre(Began, Ended));
}

TEST_F(WidgetTest, ADragCancelsTheButtonUnderTheFingerAndFlingsTheRow) {
    ScrollView* row = addRow();
    addButton(*row)->setX(300);
    // The button spans 300 to 400, so the finger lands on it at 390. The row then takes the touch
    // over, which is why the button gets Cancelled without any Moved. Eight moves of -30 shift the
    // row by -240, exactly as far as the finger.
    swipe({390, 50}, {-30, 0}, 8);
    EXPECT_THAT(phases, ElementsAre(Began, Cancelled));
    EXPECT_EQ(row->offset().x, -240);
    wait(3);
    EXPECT_LT(row->offset().x, -700);
    EXPECT_FALSE(row->isScrolling());

    // What has scrolled out of the view cannot be touched.
    row->setOffset({250, 0});
    // The offset puts the button at 550 to 650, under the finger at 600 but outside the 500 wide
    // view.
    swipe({600, 50}, {}, 0);
    EXPECT_EQ(phases.size(), 2U);
}

TEST_F(WidgetTest, ARowPulledPastItsEndSpringsBack) {
    ScrollView* row = addRow();
    // The finger travels 600 to the right although the row already stands at its start, so all of
    // the shift is overpull.
    swipe({10, 50}, {60, 0}, 10);
    EXPECT_GT(row->offset().x, 100);
    wait(2);
    EXPECT_EQ(row->offset().x, 0);
    row->jumpToPercent(100);
    // The far end is the view's width less the content's: 500 - 5000 = -4500.
    EXPECT_EQ(row->offset().x, -4500);
}

TEST_F(WidgetTest, AListGrowsDownwardsAndStaysAtItsTop) {
    auto* list = scene().add<ListView>();
    list->setSize({100, 250});
    list->setSpacing(10);
    std::vector<Node*> items;
    for (int i = 0; i < 4; ++i)
        items.push_back(addButton(*list));
    list->refresh();
    // Four rows of 100 and three gaps of 10 make 430. In a view 250 high the first row starts at
    // 250 - 100 = 150, and the second at 150 - 10 - 100 = 40.
    EXPECT_EQ(list->innerSize().height, 430);
    EXPECT_EQ(items[0]->worldPosition().y, 150);
    EXPECT_EQ(items[1]->worldPosition().y, 40);
    EXPECT_EQ(list->percent(), 0);
}

TEST_F(WidgetTest, AListShortensToWholeRowsOnlyWhenItScrolls) {
    auto* list = scene().add<ListView>();
    list->setSize({100, 250});
    list->setSpacing(10);
    std::vector<Node*> items;
    for (int i = 0; i < 3; ++i)
        items.push_back(addButton(*list));
    list->refresh();
    list->showWholeRows();
    // Three rows need 320 and do not fit in 250. Two whole rows and their gap take 210, and the
    // list gives up the rest at its bottom, so its top edge and the rows keep their places.
    EXPECT_EQ(list->height(), 210);
    EXPECT_EQ(list->y() + list->height(), 250);
    EXPECT_EQ(items[0]->worldPosition().y, 150);
    EXPECT_EQ(items[1]->worldPosition().y, 40);

    auto* still = scene().add<ListView>();
    still->setSize({100, 250});
    still->setSpacing(10);
    addButton(*still);
    addButton(*still);
    still->refresh();
    still->showWholeRows();
    // Two rows need 210 and fit, so there is nothing to scroll and the height stays.
    EXPECT_EQ(still->height(), 250);
}

} // namespace
