#include "engine/base/Timers.h"

#include "support/EngineTest.h"

using namespace engine;

namespace {

using TimersTest = testing_support::EngineTest;

TEST_F(TimersTest, AnIntervalFiresOnTimeAndAtMostOnceAStep) {
    Timers timers;
    std::vector<double> seconds;
    int fast = 0;
    timers.every("slow", 1, [&](double elapsed) { seconds.push_back(elapsed); });
    timers.every("fast", 0.001, [&](double) { ++fast; });

    step(59);
    EXPECT_TRUE(seconds.empty());
    step(61);
    EXPECT_THAT(seconds, testing::ElementsAre(testing::DoubleNear(1, 1e-6), testing::DoubleNear(1, 1e-6)));
    EXPECT_EQ(fast, 120);
}

TEST_F(TimersTest, ACallbackMayRescheduleReplaceOrDestroyItsOwner) {
    auto timers = std::make_unique<Timers>();
    std::string log;
    timers->once("key", 0, [&, text = std::string(40, 'a')] {
        timers->every("key", 0, [&, text = std::string(40, 'b')](double) {
            timers->every("key", 0, [&](double) {
                timers.reset();
                log += 'c';
            });
            log += text[0];
        });
        log += text[0];
    });

    for (const char* expected : {"", "a", "ab", "abc", "abc"}) {
        EXPECT_EQ(log, expected);
        step();
    }
}

TEST_F(TimersTest, NothingRunsOffStageOrInTheBackground) {
    const Ref<Node> node = create<Node>();
    int ticks = 0;
    node->timers().everyFrame("tick", [&](double) { ++ticks; });
    step(3);
    scene().addChild(node);
    stage().pause();
    step(3);
    stage().resume();
    step();
    EXPECT_EQ(ticks, 1);
}

} // namespace
