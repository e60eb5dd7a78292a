/*
 * Checks both directions of the bridge against a fake phone: what send writes as JSON, and which
 * callbacks a reply reaches. Tests read the phone's recorded messages and feed replies by name,
 * while callbacks write into captured locals.
 */
#include "engine/bridge/Bridge.h"

#include "support/BackendTest.h"

#include <limits>

namespace engine {
namespace {

using BridgeTest = testing_support::BackendTest;

TEST_F(BridgeTest, WritesTheWireForm) {
    bridge().send("to", "");
    bridge().send("to", "go",
                  {{"a", ValueList{1, 2.0, 3.0f, true}}, {"b", "é"}, {"c", 4u}, {"d", {}}, {"ndkIdentifier", "mine"}});
    // The message with an empty name is not sent. The float 3.0f, the unsigned 4u and the empty
    // value are left out, and the caller's ndkIdentifier gives way to the target's name.
    ASSERT_EQ(phone().messages.size(), 1u);
    EXPECT_EQ(phone().messages[0].json, R"({"calling_method_name":"go","calling_method_params":)"
                                        R"({"a":[1,2.0,true],"b":"\u00E9","ndkIdentifier":"to"}})");
}

TEST_F(BridgeTest, WholeNumbersCrossWholeBothWays) {
    // Epoch milliseconds, a wallet past 32 bits, and numbers that a double cannot hold.
    for (const std::int64_t number :
         {std::int64_t{1'767'225'600'123}, std::int64_t{-5'000'000'000}, std::int64_t{9'007'199'254'740'993},
          std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::min()}) {
        const std::string text = std::to_string(number);
        bridge().send("to", "go", {{"n", number}});
        // The comma proves that the number ends there, without a fraction or exponent.
        EXPECT_THAT(phone().messages.back().json, testing::HasSubstr(R"("n":)" + text + ","));
        std::int64_t heard = 0;
        bridge().addCallback("group", "done", [&](const Value& reply) { heard = reply["n"].asInt64(); });
        phone().reply("done", json(R"({"n": )" + text + "}"));
        // The callback refers to this round's heard, so it must go before the next round.
        bridge().removeGroup("group");
        EXPECT_EQ(heard, number);
    }
}

TEST_F(BridgeTest, AReplyReachesTheCallbacksOfItsNameThatAreStillThere) {
    std::string heard;
    bridge().addCallback("first", "done", [&](const Value& reply) {
        bridge().removeGroup("first");
        bridge().addCallback("late", "done", [&](const Value&) { heard += "late"; });
        heard += reply["n"].asString();
    });
    bridge().addCallback("first", "done", [&](const Value&) { heard += "removed"; });
    bridge().addCallback("second", "other", [&](const Value&) { heard += "other"; });
    bridge().addCallback("second", "done", [&](const Value&) { heard += "!"; });
    // The first callback drops its own group, so "removed" stays silent, and "late", added during
    // delivery, misses this reply.
    phone().reply("done", json(R"({"n": 7})"));
    EXPECT_EQ(heard, "7!");

    bridge().receive(R"({"accessToken": secret)");
    EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::Not(testing::HasSubstr("secret"))));
}

} // namespace
} // namespace engine
