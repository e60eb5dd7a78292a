/*
 * Checks the analytics client from the hash upward: SHA-256 digests, the signature made from a key
 * and a body, session ids, and then whole sessions played against a fake backend. The session
 * tests share a fixture whose helpers start and end a session with one frame after each, and which
 * reads back what the service accepted as short strings. Faults, clock, device facts and the
 * service's configuration are set by each test, so the expected lists can be exact.
 */
#include "core/analytics/AnalyticsHandler.h"
#include "core/analytics/AnalyticsUtils.h"
#include "core/analytics/SHA256.h"
#include "core/analytics/UUIDGenerator.h"
#include "core/social/FacebookHandler.h"
#include "support/ModuleTest.h"

namespace zx {
namespace {

using backend::Fault;
using engine::Value;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(Signing, SHA256GivesThePublishedDigests) {
    const std::pair<std::string, std::string> cases[]{
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1'000'000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const auto& [message, digest] : cases)
        EXPECT_EQ(SHA256()(message), digest);

    // The call operator already yields a digest for "a", yet adding "bc" afterwards must give the
    // digest of "abc". Taking a hash must therefore leave the running state fit to continue.
    SHA256 running;
    running("a");
    running.add("bc", 2);
    EXPECT_EQ(running.getHash(), cases[1].second);
}

TEST(Signing, TheSignatureAgreesWithRfc4231) {
    // The signature is the HMAC-SHA256 in Base64, so 32 bytes become 44 characters. The key of 131
    // bytes is longer than the 64-byte block of SHA-256 and has to be hashed before use, a path
    // the shorter keys do not take.
    const std::tuple<std::string, std::string, std::string> cases[]{
        {std::string(20, '\x0b'), "Hi There", "sDRMYdjbOFNcqK/OrwvxK4gdwgDJgz2nJuk3bC4yz/c="},
        {"Jefe", "what do ya want for nothing?", "W9zBRr9gdU5qBCQmCJV1x1oAPwidJzmDnexYuWTsOEM="},
        {std::string(20, '\xaa'), std::string(50, '\xdd'), "dz6pHjaADkaFTbjr0JGBpylZCYs++MEi2WNVFM7VZf4="},
        {std::string(131, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First",
         "YOQxWR7gtn8Niiaqy/W3f44LxiE3KMUUBUYEDw7jf1Q="},
    };
    for (const auto& [key, body, signature] : cases)
        EXPECT_EQ(AnalyticsUtils::sign(key, body), signature);
}

TEST(Signing, SessionIdsAreVersion4) {
    // The ids are random, so one draw proves little: a generator that left the variant digit
    // random would still hit 8, 9, a or b one time in four. Fifty draws make such a pass all but
    // impossible.
    for (int i = 0; i < 50; ++i)
        EXPECT_THAT(UUIDGenerator::getUUID(),
                    testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
}

class Analytics : public testing_support::ModuleTest {
protected:
    void launch() {
        AnalyticsHandler::initialize();
        step();
    }
    void background() {
        AnalyticsHandler::endGameAnalyticsSession();
        step();
    }
    // What the service has accepted, each as "SESSION-NUMBER ID-OR-CATEGORY".
    std::vector<std::string> arrived() {
        std::vector<std::string> events;
        for (const Value& event : backend().analyticsEvents())
            events.push_back(event["session_num"].asString() + " " +
                             event[event.contains("event_id") ? "event_id" : "category"].asString());
        return events;
    }
};

TEST_F(Analytics, EventsSurviveAnOfflineBackgroundAndARestartAndArriveOnce) {
    launch();
    AnalyticsHandler::postCustomEvent("it's \"one\"", "1");
    engine::http().setOffline(true);
    background();
    // Session 2 starts while the network is still off, so even the urgent event below cannot leave
    // and has to be kept with those of session 1.
    AnalyticsHandler::startGameAnalyticsSession();
    AnalyticsHandler::postCustomEvent("two", "2", /*sendNow=*/true);

    // Killed in the foreground.
    advanceClock(100);
    engine::http().setOffline(false);
    launch();
    // The launch opens session 3 but sends none of the stored events; they leave with the next
    // background. The second background must not send them again.
    EXPECT_THAT(arrived(), IsEmpty());
    background();
    background();
    EXPECT_THAT(arrived(), ElementsAre("1 user", "1 it's \"one\"", "1 session_end", "2 user", "2 two", "2 session_end",
                                       "3 user", "3 session_end"));
    // Index 5 is the end of session 2, which was killed before it could end itself. The next
    // launch closes it, 100 seconds after its start.
    EXPECT_EQ(backend().analyticsEvents().at(5)["length"], Value(100));
}

TEST_F(Analytics, EventsAreKeptWhenTheServiceFailsButNotWhenItRefusesThem) {
    launch();
    for (const Fault fault : {Fault::Fail, Fault::Cut}) {
        backend().setFault(fault);
        AnalyticsHandler::endGameAnalyticsSession();
        AnalyticsHandler::postCustomEvent("late", "1");
        step();
    }
    backend().clearFaults();
    background();
    // Session 1 is ended three times, twice under a fault and once without, but only one
    // session_end arrives. Both late events survived their failed sendings.
    EXPECT_THAT(arrived(), testing::UnorderedElementsAre("1 user", "1 session_end", "1 late", "1 late"));

    AnalyticsHandler::startGameAnalyticsSession();
    // Here the service answers but refuses, so the user and session_end events of session 2 are
    // dropped. With the fault gone a further background has nothing to send, and the count stays
    // at the four from before.
    backend().setFault(Fault::Missing);
    background();
    backend().clearFaults();
    background();
    EXPECT_EQ(arrived().size(), 4u);
}

TEST_F(Analytics, OnlyAClockTenSecondsAheadIsCorrected) {
    // Each pair is how far the device runs ahead of the service and how much is taken off a
    // timestamp. At 9 seconds ahead or 50 behind nothing changes; at 10 ahead the event is stamped
    // kStartTime - 10.
    for (const auto& [ahead, correction] : {std::pair(9, 0), {-50, 0}, {10, 10}}) {
        backend().configureAnalytics(true, ahead);
        launch();
        background();
        EXPECT_EQ(backend().analyticsEvents().back()["client_ts"].asInt64(), kStartTime - correction);
    }
}

TEST_F(Analytics, ADisabledClientSendsOnlyWhatIsUrgentWithOneMemberForEachName) {
    backend().configureAnalytics(false);
    phone().facts[engine::DeviceFact::OsVersion] = "\"13\"";
    launch();
    // Two parameters give one event, for "a", which comes first by name though it was passed
    // second. Its value "many" is no number and is sent as 0.
    AnalyticsHandler::postCustomEvent("Spins", AnalyticsParameters{{"b", "2"}, {"a", "many"}}, true);
    AnalyticsHandler::postCustomEvent("Nothing", AnalyticsParameters{}, true);
    // The caller's own category must not displace the one that the event sets: it arrives as
    // "error", not as "mine".
    AnalyticsHandler::postErrorEvent({{"category", "mine"}, {"message", "%s"}}, true);
    background();

    // No user or session_end event appears, because those are not urgent, and "Nothing" had no
    // parameter to report.
    EXPECT_THAT(arrived(), ElementsAre("1 Spins:a", "1 error"));
    EXPECT_EQ(backend().analyticsEvents().at(0)["value"], Value(0));
    EXPECT_EQ(backend().requests("/init").at(0).body,
              R"({"platform": "android", "sdk_version": "rest api v2", "os_version": "android \"13\""})");
}

TEST_F(Analytics, EachEventGoesToTheSinksThatWantItAndExist) {
    const auto methodsSentBy = [this](const std::function<void()>& post) {
        // Messages pile up on the phone, so they are cleared first and each list holds only what
        // this one call of post caused.
        phone().messages.clear();
        post();
        std::vector<std::string> methods;
        for (const auto& message : phone().messages)
            methods.push_back(message.method);
        return methods;
    };
    const auto postAll = [] {
        AnalyticsHandler::postCustomEvent("a", "1", true);
        for (const char* name : {"rate", "purchase", "unknown"})
            AnalyticsHandler::postBusinessEvent({{"event_name", name}}, true);
    };
    // Neither sink is initialized yet, so posting must be harmless and silent. The steps below add
    // one sink at a time, and "unknown" reaches neither.
    EXPECT_THAT(methodsSentBy(postAll), IsEmpty());
    FacebookHandler::initialize();
    EXPECT_THAT(methodsSentBy(postAll), ElementsAre("logCustomEvent", "logRate", "logPurchase"));
    launch();
    EXPECT_THAT(methodsSentBy(postAll), ElementsAre("postCustomEvent", "logCustomEvent", "logRate", "logPurchase"));

    // With an empty identifier, a launch, more posts and a background bring none of the user and
    // session_end events seen in the other tests.
    phone().facts[engine::DeviceFact::UniqueIdentifier] = "";
    launch();
    postAll();
    background();
    EXPECT_THAT(arrived(), ElementsAre("1 a", "1 business"));
}

} // namespace
} // namespace zx
