/*
 * Runs actions on a node of the scene and compares the letters they log, or the node's position,
 * after a set number of steps. An action given to runAction does nothing until the next step, so
 * the log tells both the order of calls and the step they fell in.
 */
#include "engine/actions/Actions.h"

#include "support/EngineTest.h"

using namespace engine;

namespace {

struct ActionsTest : testing_support::EngineTest {
    ActionRef write(char letter) {
        return act::call([this, letter] { log += letter; });
    }

    Node* node = scene().add<Node>();
    std::string log;
};

TEST_F(ActionsTest, ASequenceCarriesLeftOverTimeAndSkipsNoCall) {
    // Both actions last 0.5 seconds: 100 times 0.005 here, and the longer delay of 0.49 plus 0.01
    // below. If the rest of a step were lost when a delay ends, 30 steps could not give 100 calls.
    node->runAction(act::repeat(100, act::sequence({act::delay(0.005), write('x')})));
    node->runAction(
        act::sequence({act::spawn({act::delay(0.2), act::delay(0.49)}), act::after(0.01, [&] { log += '!'; })}));
    EXPECT_EQ(log, "");
    step(30);
    EXPECT_EQ(log, std::string(100, 'x') + '!');
    EXPECT_FALSE(node->hasRunningActions());
}

TEST_F(ActionsTest, MovesEndExactlyAndRelativeOnesAddUp) {
    node->runAction(act::moveTo(0.33, {0.1, 0.7}, Easing::ElasticOut));
    wait(1);
    EXPECT_EQ(node->position(), (Vec2{0.1, 0.7}));

    const ActionRef nudge = act::moveBy(0.2, {10, 0}, Easing::BackOut);
    node->runAction(nudge);
    node->runAction(act::speed(2, act::moveBy(1, {100, 0})));
    wait(0.5);
    // The same action object runs a second time and adds its full distance again: 0.1 + 10 + 100 +
    // 10 = 120.1. The doubled speed ends the move by 100 within the first half second.
    node->runAction(nudge);
    wait(0.5);
    EXPECT_NEAR(node->x(), 120.1, 1e-9);
}

TEST_F(ActionsTest, StoppingAllFromInsideSparesChildrenAndWhatStartsAfterwards) {
    node->runAction(act::sequence({act::call([&] {
                                       // This drops the rest of the running sequence and the
                                       // waiting '2', but not the child's action. The 'n' started
                                       // afterwards waits for the next step.
                                       node->stopAllActions();
                                       node->runAction(write('n'));
                                   }),
                                   write('1')}));
    node->runAction(write('2'));
    node->add<Node>()->runAction(write('c'));
    step();
    EXPECT_EQ(log, "c");
    step();
    EXPECT_EQ(log, "cn");
}

TEST_F(ActionsTest, AnActionMayRestartItselfAndAnEmptyLoopDoesNotHang) {
    ActionRef looping;
    // Restarting abandons the current run, so 'b' is not reached. The new run comes in the next
    // step, behind the loop: "af", then "fa". The loop takes no time and runs once a step.
    looping = act::sequence({write('a'), act::call([&] { node->runAction(looping); }), write('b')});
    node->runAction(looping);
    node->runAction(act::forever(write('f')));
    step(2);
    EXPECT_EQ(log, "affa");
}

TEST(EasingTest, EveryCurveRunsFromZeroToOneWithoutAJump) {
    for (int i = static_cast<int>(Easing::SineIn); i <= static_cast<int>(Easing::ElasticInOut); ++i) {
        const auto easing = static_cast<Easing>(i);
        for (int n = 0; n < 1000; ++n)
            ASSERT_NEAR(ease(easing, n / 1000.0), ease(easing, (n + 1) / 1000.0), 0.03) << i << " at " << n;
    }
    // BackOut overshoots its target before it settles, here to about 1.099.
    EXPECT_GT(ease(Easing::BackOut, 0.6), 1.09);
}

} // namespace
