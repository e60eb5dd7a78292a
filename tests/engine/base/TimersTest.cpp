/*
 * Drives Timers through stepped frames and checks when its callbacks run, with scene actions and a
 * sound's end as other sources of a start. Time moves just when a test calls step, at sixty steps
 * a second, so expectations are exact step counts. Callbacks report through locals captured by
 * reference, which the test reads between steps.
 */
#include "engine/base/Timers.h"

#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"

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

    // Together the two calls make 120 steps, or two seconds: the slow interval fires twice and the
    // fast one once a step, not a thousand times a second.
    step(59);
    EXPECT_TRUE(seconds.empty());
    step(61);
    EXPECT_THAT(seconds, testing::ElementsAre(testing::DoubleNear(1, 1e-6), testing::DoubleNear(1, 1e-6)));
    EXPECT_EQ(fast, 120);
}

// Half a second is thirty steps after the one in which the wait began, whoever began it and with whichever kind.
TEST_F(TimersTest, AWaitLastsItsStepsWhereverItBegins) {
    constexpr double kHalfSecond = 0.5;
    constexpr std::uint64_t kSteps = 30;
    constexpr int kPatience = 600;
    Node* node = scene().add<Node>();
    Timers timers;
    using Start = std::function<void(std::function<void()>)>;
    const std::vector<std::pair<std::string, Start>> places{
        {"between steps", [](const std::function<void()>& begin) { begin(); }},
        {"in an action", [&](std::function<void()> begin) { node->runAction(act::call(std::move(begin))); }},
        {"in a timer", [&](std::function<void()> begin) { timers.once("begin", 0, std::move(begin)); }},
        {"as a sound ends",
         [](std::function<void()> begin) {
             audio().setFinishCallback(audio().play("ModuleSoundsResources/btn-click.ogg"), std::move(begin));
         }},
    };
    for (const auto& [place, start] : places) {
        std::uint64_t began = 0;
        std::vector<std::uint64_t> waited;
        const auto fired = [&] { waited.push_back(stage().stepCount() - began); };
        start([&] {
            // Taken inside the callback, since some places run it steps after start returns.
            began = stage().stepCount();
            timers.after(kHalfSecond, fired);
            node->runAction(act::after(kHalfSecond, fired));
        });
        for (int steps = 0; steps < kPatience && waited.size() < 2; ++steps)
            step();
        EXPECT_THAT(waited, testing::ElementsAre(kSteps, kSteps)) << place;
    }
}

TEST_F(TimersTest, ACallbackMayRescheduleReplaceOrDestroyItsOwner) {
    auto timers = std::make_unique<Timers>();
    std::string log;
    // Forty characters outgrow the usual inline string buffer, so reading text after the key was
    // replaced needs the running closure to be still alive.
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

    // Each expectation is checked before its step; the last two steps run with the Timers already
    // destroyed.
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
    // Three steps off stage and three paused count nothing; the one after resume does.
    EXPECT_EQ(ticks, 1);
}

} // namespace
