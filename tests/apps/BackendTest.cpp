/*
 * Drives the backend in two ways: through the engine's HTTP client, as a game would, and as a bare
 * HTTP server on a local port. In the first, ask() sends a request, steps the engine once and
 * returns status and parsed body as one value, so that a whole reply can be compared with a JSON
 * literal. In the second, a counter in the handler shows whether a request got that far. Other
 * tests read stored rows and logged requests straight from the backend.
 */
#include "support/BackendTest.h"

#include "backend/Connection.h"
#include "engine/files/FileSystem.h"
#include "engine/files/PropertyList.h"
#include "engine/net/HttpClient.h"

#include <httplib.h>

namespace {

using namespace engine;
using enum HttpMethod;

class EmbeddedBackend : public testing_support::BackendTest {
protected:
    // The reply, as {"status": ..., "body": ...}.
    Value ask(HttpMethod method, const std::string& path, const std::string& body = {}) {
        // Filled in by the callback during step(). If no reply has come by then, the caller gets
        // the value empty and its comparison fails.
        Value reply;
        http().send({method, "http://backend.zunovexa.test/" + path, headers, body}, [&](const HttpResponse& response) {
            reply = ValueMap{{"status", response.status}, {"body", json(response.body)}};
        });
        step();
        return reply;
    }

    const std::string kBoard = "parse/classes/Leaderboard";
    // Not const, since one test adds an encoding and then spoils a key. The REST key has to stay
    // last, because that test reaches it through headers.back().
    std::vector<std::string> headers{"Content-Type: application/json", "X-Parse-Application-Id: zunovexa-embedded-app",
                                     "X-Parse-REST-API-Key: zunovexa-embedded-rest-key"};
};

TEST_F(EmbeddedBackend, KeepsAndQueriesTheLeaderboard) {
    // With the row created and updated below, the coins are 10, 5000000000 (more than 32 bits
    // hold) and 20.
    setRows("Leaderboard", R"([{"player_id": "a", "coins": 10}, {"player_id": "b", "coins": 5000000000}])");
    const Value created = ask(Post, kBoard, R"({"player_id": "it's me", "coins": 1, "stars": 4})");
    EXPECT_EQ(created["status"], Value(201));
    EXPECT_EQ(created["body"]["createdAt"], Value("2027-01-13T12:00:00.000Z"));
    const std::string mine = kBoard + "/" + created["body"]["objectId"].asString();
    EXPECT_TRUE(ask(Put, mine, R"({"coins": 20})")["body"].contains("updatedAt"));

    // Named rather than temporary, so that it lives through the queries and deletions below.
    backend::Backend restarted(builtAssetsFolder(), dataFolder());
    // The query decodes to {"player_id": "it's me"}: both + and %20 stand for a space, and the
    // apostrophe is part of the value.
    const Value found = ask(Get, kBoard + "?where=%7B%22player_id%22%3A+%22it%27s%20me%22%7D")["body"]["results"];
    EXPECT_EQ(found.asList().size(), 1u);
    EXPECT_EQ(found.at(0)["stars"], Value(4));
    // Descending, the coins are 5000000000, 20 and 10; skipping one and taking one leaves the 20,
    // the row found above.
    EXPECT_EQ(ask(Get, kBoard + "?order=-coins&limit=1&skip=1")["body"]["results"], found);
    // Two rows have more than 10 coins, as the row with exactly 10 does not count. A limit of 0
    // empties the results but leaves the count whole.
    EXPECT_EQ(ask(Get, kBoard + "?where=%7B%22coins%22%3A%7B%22%24gt%22%3A10%7D%7D&limit=0&count=1")["body"],
              json(R"({"results": [], "count": 2})"));

    EXPECT_EQ(ask(Delete, mine)["status"], Value(200));
    EXPECT_EQ(ask(Delete, mine), json(R"({"status": 404, "body": {"code": 101, "error": "Object not found."}})"));
}

TEST_F(EmbeddedBackend, RefusesWhatItShould) {
    // Unreadable JSON, in the body or in the where clause, gives 400. In the two paths with %2F
    // the name turns into ../remote/Settings once decoded, which would lead out of its folder. The
    // analytics post carries only the fixture's Parse headers and gets 401.
    const std::tuple<HttpMethod, std::string, std::string, int> cases[]{
        {Post, "parse/classes/Settings", "{}", 400},
        {Post, kBoard, "[", 400},
        {Get, kBoard + "?where=%7B", "", 400},
        {Get, "parse/classes/..%2Fremote%2FSettings", "", 400},
        {Get, "downloads/..%2Fremote%2FSettings.json", "", 404},
        {Post, "analytics/v2/zunovexa-embedded-game-key/events", "[]", 401},
    };
    for (const auto& [method, path, body, status] : cases)
        EXPECT_EQ(ask(method, path, body)["status"], Value(status)) << path;

    // Refused before it is inflated, which for a small bomb would take gigabytes.
    constexpr std::string_view kGzippedRow = "\x1f\x8b\x08\x00\x00\x00\x00\x00\x02\x03\xab\x56\x2a\xc8\x49\xac\x4c\x2d"
                                             "\x8a\xcf\x4c\x51\xb2\x52\x50\xaa\x52\xd2\x51\x50\x4a\xce\xcf\xcc\x2b\x06"
                                             "\xf2\x0c\x6b\x01\x14\xc8\xe2\x49\x1e\x00\x00\x00";
    // Counted before the loop, so that the comparison after it shows that no refused post left a
    // row behind, which the status alone would not tell.
    const std::size_t players = backend().rows("Leaderboard").size();
    // The same bytes go out under each name, so only the header differs between the rounds.
    for (const char* encoding : {"gzip", "deflate", "br"}) {
        headers.push_back(fmt::format("Content-Encoding: {}", encoding));
        EXPECT_EQ(ask(Post, kBoard, std::string(kGzippedRow))["status"], Value(415)) << encoding;
        // Leaves one encoding to a round, and makes the REST key the last header again for the
        // check below.
        headers.pop_back();
    }
    EXPECT_EQ(backend().rows("Leaderboard").size(), players);

    headers.back() += "x";
    EXPECT_EQ(ask(Get, kBoard), json(R"({"status": 403, "body": {"error": "unauthorized"}})"));
}

TEST(HttpServer, RefusesABodyThatItCouldNotBoundBeforeReadingIt) {
    // Counts the handler's calls: a request refused before it reaches the handler leaves this at
    // 0.
    int served = 0;
    backend::HttpServer server([&](const backend::Request&) {
        ++served;
        return backend::Reply{};
    });
    httplib::Client client("127.0.0.1", server.port());
    // In chunks, past the limit on bodies, which counts only a stated length.
    const auto beyondTheLimit = [](std::size_t sent, httplib::DataSink& sink) {
        const std::string chunk(std::size_t{1} << 20, '0');
        // Sends 1 MiB at a time and stops once more than 20 MiB are out, which is after the 21st
        // chunk.
        if (sent > std::size_t{20} << 20)
            sink.done();
        return sent > std::size_t{20} << 20 || sink.write(chunk.data(), chunk.size());
    };
    const auto chunked = client.Post("/parse/classes/Leaderboard", beyondTheLimit, "application/json");
    // The server may close the connection while the client is still writing, and then the client
    // has no reply to show. Either outcome is a refusal.
    EXPECT_TRUE(!chunked || chunked->status == 411);
    EXPECT_EQ(served, 0);
}

// The library would hold every header line of a request, and of a long one its whole target, before asking anything.
TEST(HttpServer, RefusesAHeadTooLargeBeforeReadingItWhole) {
    int served = 0;
    backend::HttpServer server([&](const backend::Request&) {
        ++served;
        return backend::Reply{};
    });
    // Each call makes its own client, so a connection closed on one refused head does not disturb
    // the next. No reply gives -1, which matches no expected status.
    const auto sendHead = [&](const std::string& target, std::size_t lines, std::size_t lineBytes) {
        httplib::Client client("127.0.0.1", server.port());
        httplib::Headers headers;
        for (std::size_t line = 0; line < lines; ++line)
            headers.emplace(fmt::format("X-Line-{}", line), std::string(lineBytes, 'x'));
        const auto reply = client.Get(target, headers);
        return reply ? reply->status : -1;
    };

    using backend::Connection;
    // The path below is kMostPathBytes long with its slash. The query adds 7 for "?where=" and the
    // rest less 50, so the target ends 43 bytes short of its limit.
    const std::string query =
        "?where=" + std::string(Connection::kMostTargetBytes - Connection::kMostPathBytes - 50, 'q');
    EXPECT_EQ(sendHead("/" + std::string(Connection::kMostPathBytes - 1, 'p') + query, 30, 1'000), 200);
    EXPECT_EQ(served, 1);
    // The 431 rows have too many lines, far too many bytes, one line too long, and 40 lines of
    // 1,000 bytes where 30 pass above. A path too long gives 414 instead.
    const struct {
        std::size_t pathBytes, lines, lineBytes;
        int status;
    } refused[] = {
        {10, 101, 1, 431},    {10, 2'000, 8'000, 431}, {10, 1, 1'100, 431},
        {10, 40, 1'000, 431}, {1'100, 0, 0, 414},      {10'000'000, 0, 0, 414},
    };
    for (const auto& [pathBytes, lines, lineBytes, status] : refused)
        EXPECT_EQ(sendHead("/" + std::string(pathBytes, 'p'), lines, lineBytes), status) << lines << " " << lineBytes;
    EXPECT_EQ(served, 1);
}

TEST_F(EmbeddedBackend, WithoutItsKeysItRefusesToStart) {
    const std::string file = "resources/ModuleConfigurationStorageResources/android/Configurations.plist";
    const Value shipped = readPropertyList(builtAssetsFolder() + file);
    const std::string assets = dataFolder() + "assets/";
    for (const char* missing : {"", "PARSE_APP_ID_RELEASE", "PARSE_REST_API_KEY_RELEASE", "GA_KEY", "GA_SECRET_KEY"}) {
        // Starts from the shipped keys in each round, so that no more than one is missing at a
        // time.
        Value keys = shipped;
        keys.map().erase(missing);
        // For a name without characters *missing is the terminating zero. That round writes a list
        // where keys belong, and expects "cannot read" in the message instead of a key's name.
        writePropertyList(assets + file, *missing ? keys : Value(ValueList()));
        try {
            backend::Backend refused(assets, dataFolder());
            ADD_FAILURE() << "it started without " << missing;
        } catch (const std::runtime_error& failure) {
            EXPECT_THAT(failure.what(), testing::AllOf(testing::HasSubstr("Configurations.plist"),
                                                       testing::HasSubstr(*missing ? missing : "cannot read")));
        }
    }
}

TEST_F(EmbeddedBackend, TheRequestLogKeepsTheLatestWithinBoundsOnBodiesAndLines) {
    // Six of these make 18 MiB, well over the 8 MiB that the log may keep in bodies. All six posts
    // stay listed although they were refused; the last of them is kept with 1 MiB of its body.
    const std::string large(std::size_t{3} << 20, 'x');
    for (int post = 0; post < 6; ++post)
        EXPECT_EQ(ask(Post, "parse/classes/Settings", large)["status"], Value(400));
    ask(Post, kBoard, R"({"player_id": "a"})");

    const auto posts = backend().requests("POST");
    ASSERT_EQ(posts.size(), 7u);
    EXPECT_EQ(posts.back().body, R"({"player_id": "a"})");
    std::size_t kept = 0;
    for (const backend::Request& post : posts)
        kept += post.body.size();
    EXPECT_LE(kept, std::size_t{8} << 20);
    EXPECT_EQ(posts.at(5).body.size(), std::size_t{1} << 20);

    // Long lines count as well: the oldest go.
    const std::string padding(7'000, 'x');
    // Each target is longer than 7,000 bytes, so 2 MiB hold at most 299 of the 400.
    for (int get = 0; get < 400; ++get)
        http().send({Get, fmt::format("http://backend.zunovexa.test/{}?pad={}&n={}", kBoard, padding, get), headers},
                    [](const HttpResponse&) {});
    step();
    const auto gets = backend().requests("GET");
    std::size_t lineBytes = 0;
    for (const backend::Request& get : gets)
        lineBytes += get.target.size();
    EXPECT_LE(lineBytes, std::size_t{2} << 20);
    EXPECT_LT(gets.size(), 400u);
    EXPECT_THAT(gets.back().target, testing::EndsWith("&n=399"));
    // The posts are older than all the gets, so they are gone before the first get is.
    EXPECT_TRUE(backend().requests("POST").empty());
}

} // namespace
