/*
 * Registers listeners on typed events and checks who is called, in what order and with what
 * record. A listener stays registered through the Subscription it was given, and notes its name in
 * a shared list when called. Dispatching calls the listeners at once, so the list can be compared
 * right after it.
 */
#include "engine/base/Events.h"

#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

constexpr Event<> kPing{"PING"};

struct EventsTest : testing_support::EngineTest {
    Subscription hear(ListenerOrder order, const std::string& name) {
        return listen(kPing, order, [this, name] { heard.push_back(name); });
    }

    std::vector<std::string> heard;
    // Declared after heard and therefore destroyed before it, as the listeners write to that list.
    Subscriptions subscriptions;
};

TEST_F(EventsTest, CallsNegativePrioritiesThenNodesFromTheTopThenPositivePriorities) {
    auto* lower = scene().add<Node>();
    auto* upper = scene().add<Node>();
    auto* behindUpper = create<Node>();
    // The child is called before its parent even with the order -1. The node off stage belongs to
    // no scene and is not called at all.
    upper->addChild(behindUpper, -1);
    const Ref<Node> offStage = create<Node>();

    subscriptions += hear(2, "2");
    subscriptions += hear(1, "1 first");
    subscriptions += hear(lower, "lower");
    subscriptions += hear(upper, "upper");
    subscriptions += hear(offStage.get(), "off stage");
    subscriptions += hear(behindUpper, "child");
    subscriptions += hear(1, "1 second");
    subscriptions += hear(-1, "-1");
    dispatch(kPing);

    EXPECT_THAT(heard, ElementsAre("-1", "child", "upper", "lower", "1 first", "1 second", "2"));
}

TEST_F(EventsTest, ListenersMayComeAndGoDuringADispatch) {
    Subscription first;
    Subscription second = hear(2, "removed");
    // The listener cancels itself and then still reads its captured name, so its closure must live
    // until the call returns. The removed listener is skipped in the same dispatch, while the
    // added one waits for the next.
    first = listen(kPing, 1, [&, name = std::string("a name too long to be stored inline")] {
        first.cancel();
        first.cancel();
        second.cancel();
        subscriptions += hear(3, "added");
        heard.push_back(name.substr(0, 6));
    });

    dispatch(kPing);
    EXPECT_THAT(heard, ElementsAre("a name"));
    dispatch(kPing);
    EXPECT_THAT(heard, ElementsAre("a name", "added"));
}

TEST_F(EventsTest, DispatchesNestAndRecordsCanBeWritten) {
    constexpr Event<Vec2&> kAskPosition{"ASK"};
    constexpr Event<std::int64_t> kReward{"REWARD"};
    std::int64_t rewarded = 0;
    subscriptions += listen(kReward, 1, [&](std::int64_t amount) { rewarded = amount; });
    subscriptions += listen(kAskPosition, 1, [&](Vec2& position) {
        // The inner dispatch is complete when it returns, so rewarded is already set on the next
        // line. The amount does not fit in 32 bits.
        dispatch(kReward, 5'000'000'000);
        position.x = static_cast<double>(rewarded);
    });

    Vec2 position;
    dispatch(kAskPosition, position);
    EXPECT_EQ(position.x, 5e9);

    // The same name with another record type is an error, as the listener expects a 64-bit
    // integer.
    dispatch(Event<float>{"REWARD"}, 1);
    EXPECT_THAT(takeErrors(), ElementsAre(testing::HasSubstr("REWARD")));
}

} // namespace
