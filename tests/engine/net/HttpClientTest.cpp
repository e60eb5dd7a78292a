#include "engine/net/HttpClient.h"

#include "support/BackendTest.h"

namespace engine {
namespace {

using backend::Fault;
using testing::HasSubstr;

class Http : public testing_support::BackendTest {
protected:
    Http() { backend().setDownload("a.bin", kBytes); }

    void get(std::string url) {
        http().send({.url = std::move(url)}, [this](const HttpResponse& response) { replies.push_back(response); });
    }

    const std::string kBytes{"a\0\xff", 3};
    const std::string kUrl = backend::Backend::downloadUrl("a.bin");
    std::vector<HttpResponse> replies;
};

TEST_F(Http, EveryBadAddressAndPeerGivesOneFailureOnALaterStep) {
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
        EXPECT_TRUE(replies.empty());
        step(3);
        ASSERT_EQ(replies.size(), 1u);
        EXPECT_FALSE(replies[0].succeeded());
        EXPECT_EQ(replies[0].status, status);
        EXPECT_THAT(replies[0].error, HasSubstr(error));
    }
}

TEST_F(Http, ASlowPeerHoldsUpNoOtherAndQuittingAnswersAll) {
    http().setLockstep(false);
    backend().setFault(Fault::Stall, "stall");
    get(kUrl + "-stall");
    get(kUrl);
    while (replies.empty())
        step();
    EXPECT_EQ(replies[0].body, kBytes);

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
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_TRUE(backend().requests().empty());

    http().release();
    step();
    EXPECT_FALSE(replies[0].succeeded());
    EXPECT_TRUE(replies.at(1).succeeded());
}

} // namespace
} // namespace engine
