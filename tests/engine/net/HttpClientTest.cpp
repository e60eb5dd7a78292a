/*
 * Checks the HTTP client against a local backend that can cut, stall or endlessly extend a
 * download. The helper get queues a request whose callback appends to replies, and callbacks run
 * in later steps, so a test sends, steps and then reads replies in order of arrival. Limits on
 * time, size and shared memory are set first, since they decide how a request ends.
 */
#include "engine/net/HttpClient.h"

#include "engine/files/FileSystem.h"
#include "support/BackendTest.h"

namespace engine {
namespace {

using backend::Fault;
using testing::HasSubstr;

class Http : public testing_support::BackendTest {
protected:
    Http() { backend().setDownload("a.bin", kBytes); }

    void get(std::string url, HttpRequest request = {}) {
        request.url = std::move(url);
        http().send(std::move(request), [this](const HttpResponse& response) { replies.push_back(response); });
    }

    // The explicit length keeps the zero byte in the middle, at which a plain literal would end.
    const std::string kBytes{"a\0\xff", 3};
    const std::string kUrl = backend::Backend::downloadUrl("a.bin");
    std::vector<HttpResponse> replies;
};

TEST_F(Http, EveryBadAddressAndPeerGivesOneFailureOnALaterStep) {
    // The total time is shorter than the allowed silence, so it is what ends the stalled download.
    http().setLimits({.silenceSeconds = 5, .totalSeconds = 1, .replyBytes = 1 << 20});
    for (const auto& [fault, name] :
         {std::pair(Fault::Cut, "cut"), {Fault::Stall, "stall"}, {Fault::Endless, "endless"}})
        backend().setFault(fault, name);
    const std::tuple<std::string, int, std::string> cases[]{
        {"", 0, "Not a valid"},
        {"file:///etc/passwd", 0, "Not a valid"},
        {kUrl + "\r\nX: y", 0, "Not a valid"},
        {"http://127.0.0.1:1/", 0, "connect"},
        {kUrl + "-missing", 404, "404"},
        {kUrl + "-cut", 0, "partial"},
        {kUrl + "-stall", 0, "Timeout"},
        {kUrl + "-endless", 0, "too large"},
    };
    for (const auto& [url, status, error] : cases) {
        SCOPED_TRACE(url);
        replies.clear();
        get(url);
        // Even an address refused outright is not answered from within send.
        EXPECT_TRUE(replies.empty());
        step(3);
        ASSERT_EQ(replies.size(), 1u);
        EXPECT_FALSE(replies[0].succeeded());
        EXPECT_EQ(replies[0].status, status);
        EXPECT_THAT(replies[0].error, HasSubstr(error));
    }
}

TEST_F(Http, RepliesInMemoryShareOneBoundUntilTheirCallbacksHaveReturned) {
    // Two bodies of three bytes make 6, past the 5 allowed, so the second request fails.
    http().setLimits({.inMemoryBytes = 5});
    get(kUrl);
    // The body has arrived but its callback has not run, so its bytes still count.
    EXPECT_EQ(http().bytesInMemory(), 3u);
    get(kUrl);
    step();
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_EQ(replies[0].body, kBytes);
    EXPECT_THAT(replies[1].error, HasSubstr("too large together"));
    EXPECT_EQ(http().bytesInMemory(), 0u);

    // A reply that fails gives its bytes back at once.
    backend().setFault(Fault::Endless, "endless");
    get(kUrl + "-endless");
    EXPECT_EQ(http().bytesInMemory(), 0u);
    get(kUrl);
    get(kUrl);
    step();
    // Index 2 is the endless download; its failure freed the room that this reply uses.
    EXPECT_TRUE(replies.at(3).succeeded());
    EXPECT_FALSE(replies.at(4).succeeded());
    EXPECT_EQ(http().bytesInMemory(), 0u);
}

TEST_F(Http, ABodyGoesToItsFileWithinItsOwnBoundAndOnlyAWholeOneStays) {
    // One byte is less than the body, so the first case passes just if a body saved to a file does
    // not count as memory.
    http().setLimits({.inMemoryBytes = 1});
    backend().setFault(Fault::Endless, "endless");
    const std::string file = dataFolder() + "reply.bin";
    const std::tuple<std::string, HttpRequest, const char*> cases[]{
        {kUrl, {.saveTo = file}, nullptr},
        {kUrl, {.replyBytes = 2, .saveTo = file}, "too large"},
        {kUrl + "-endless", {.replyBytes = 100'000, .saveTo = file}, "too large"},
        {kUrl + "-missing", {.saveTo = file}, "404"},
        {kUrl, {.saveTo = dataFolder() + "no/such/folder/reply.bin"}, "cannot be written"},
    };
    for (const auto& [url, request, error] : cases) {
        SCOPED_TRACE(url);
        replies.clear();
        get(url, request);
        step();
        ASSERT_EQ(replies.size(), 1u);
        EXPECT_TRUE(replies[0].body.empty());
        EXPECT_THAT(replies[0].error, HasSubstr(error ? error : ""));
        // After a failure no file may remain, not even the part that had arrived.
        EXPECT_EQ(engine::files().read(request.saveTo), error ? std::nullopt : std::optional(kBytes));
        // Cleared so that the next case cannot find this body and take it for its own.
        engine::files().removeFile(file);
    }
    EXPECT_EQ(http().bytesInMemory(), 0u);
}

TEST_F(Http, ASlowPeerHoldsUpNoOtherAndQuittingAnswersAll) {
    http().setLockstep(false);
    backend().setFault(Fault::Stall, "stall");
    get(kUrl + "-stall");
    get(kUrl);
    // Without lockstep a reply may need any number of steps, so the loop runs until one arrives.
    while (replies.empty())
        step();
    EXPECT_EQ(replies[0].body, kBytes);

    // Too short for the stalled request, which is answered with a failure instead of being
    // dropped.
    http().drain(0.05);
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_FALSE(replies[1].succeeded());

    get(kUrl);
    http().drain(60);
    EXPECT_TRUE(replies.at(2).succeeded());
}

TEST_F(Http, AHeldRequestTimesOutOnGameTimeUnlessItIsReleased) {
    http().hold("a.bin");
    get(kUrl);
    wait(20);
    get(kUrl);
    wait(11);
    // The first request has waited 31 seconds of game time and the second 11, so just the first is
    // past its limit. Neither has reached the backend.
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_TRUE(backend().requests().empty());

    http().release();
    step();
    EXPECT_FALSE(replies[0].succeeded());
    EXPECT_TRUE(replies.at(1).succeeded());
}

} // namespace
} // namespace engine
