/*
 * Runs remote configuration against an embedded backend and a data folder, from the request to the
 * values that a game reads. The main path is start(): it builds a RemoteClass, lets it apply its
 * local copy, steps once so that the reply arrives, and returns the values in the order they were
 * applied. The returned list thus shows which sources were used and in what order. Cache files and
 * backend rows outlast a start() within a test, so each later call depends on what the earlier
 * ones saved.
 */
#include "core/common/CommonModule.h"
#include "core/config/RemoteClass.h"
#include "core/config/VersionManager.h"
#include "engine/files/FileSystem.h"
#include "support/ModuleTest.h"

namespace zx {
namespace {

using backend::Fault;
using engine::Value;
using testing::ElementsAre;
using testing::HasSubstr;

// Records replies and errors in arrival order. A test can then see both that the right callback
// came and that the other one did not.
struct Receiver : iParseHandler {
    void parseDataRetrievedSuccess(const std::string&, const Value& data) override { replies.push_back(data); }
    void parseDataRetrievedFailed(const std::string& errorText) override { errors.push_back(errorText); }

    engine::ValueList replies;
    std::vector<std::string> errors;
};

class RemoteConfiguration : public testing_support::ModuleTest {
protected:
    // Starts a module, and gives the values of "n" that it is told.
    std::vector<int> start(RemoteClass::Fresh fresh = RemoteClass::Fresh::AppliesAtOnce) {
        // The callback fills this by reference, so step() has to run before the return: a value
        // from the fetch is appended during that step, after the one from the local copy.
        std::vector<int> applied;
        RemoteClass remote("Thing", "Module/Thing.plist", dataFolder() + "shipped.plist");
        remote.loadThenFetch(fresh,
                             [&](const engine::ValueList& rows) { applied.push_back(Value(rows).at(0)["n"].asInt()); });
        step();
        return applied;
    }

    Receiver receiver;
};

TEST_F(RemoteConfiguration, AClassIsFetchedCachedAndUsedAtTheNextOfflineStart) {
    writeFile("shipped.plist", "<plist><dict><key>results</key><array><dict><key>n</key><integer>1</integer></dict>"
                               "</array></dict></plist>");
    setRows("Thing", R"([{"n": 2}])");
    // The shipped 1 is applied first, as no cache exists yet, then the fetched 2, which is also
    // saved.
    EXPECT_THAT(start(), ElementsAre(1, 2));
    setRows("Thing", R"([{"n": 3}])");
    // Only the cached 2 is applied. The 3 is fetched and saved but held back, which is why the
    // next start, whose own fetch fails, gives 3.
    EXPECT_THAT(start(RemoteClass::Fresh::AppliesAtNextStart), ElementsAre(2));
    backend().setFault(Fault::Rubbish);
    EXPECT_THAT(start(), ElementsAre(3));
    engine::http().setOffline(true);
    EXPECT_THAT(start(), ElementsAre(3));

    // A cache cut off in the middle of a tag cannot be parsed, so the start falls back to the
    // shipped 1 and reports the file by name. The earlier rubbish reply and offline start add no
    // error to the list.
    writeFile("Module/Thing.plist", "<plist><dict><key>resu");
    EXPECT_THAT(start(), ElementsAre(1));
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("Thing.plist")));
}

TEST_F(RemoteConfiguration, AReplyWithMoreThanAClassCanUseLeavesTheCacheAsItWas) {
    setRows("Thing", R"([{"n": 2}])");
    start();
    const std::string cache = dataFolder() + "Module/Thing.plist";
    // Read once after the good start, so that every refused reply below can be compared with the
    // very same bytes.
    const std::optional<std::string> cached = engine::files().read(cache);
    // The embedded backend serves no more than a hundred rows; a download holds any reply.
    ParseHandler::initialize("id", "key", backend::Backend::downloadUrl(""));
    // Builds a reply with the given number of rows, each padded with a text of the given size, to
    // cross one limit at a time. Doubled braces are literal ones to fmt, and the first placeholder
    // puts a comma before each row but the first.
    const auto reply = [](std::size_t count, std::size_t textBytes) {
        std::string list = R"({"results": [)";
        for (std::size_t row = 0; row < count; ++row)
            list += fmt::format(R"({}{{"n": 5, "text": "{}"}})", row == 0 ? "" : ",", std::string(textBytes, 'x'));
        return list + "]}";
    };
    // An error is matched by its beginning. Row 0 of the second reply is its 70,000 letters and a
    // few bytes more, so "700" is the start of its size. The third reply keeps within 1,000 rows
    // and has small rows, but 600 times 2,000 letters is over a million bytes in all; a null error
    // means that nothing is logged.
    const std::pair<std::string, const char*> cases[]{
        {reply(1'001, 0), "Thing: the backend's reply has 1001 rows, and a class may have 1000"},
        {reply(2, 70'000), "Thing: the backend's reply has a row 0 of 700"},
        // Cut off by the client, as a failed request is.
        {reply(600, 2'000), nullptr},
    };
    for (const auto& [text, error] : cases) {
        SCOPED_TRACE(error ? error : "too large");
        backend().setDownload("classes/Thing", text);
        EXPECT_THAT(start(), ElementsAre(2));
        EXPECT_EQ(engine::files().read(cache), cached);
        const std::vector<std::string> errors = takeErrors();
        EXPECT_EQ(errors.size(), error ? 1u : 0u);
        if (error && !errors.empty()) {
            EXPECT_THAT(errors[0], testing::StartsWith(error));
        }
    }
    // Exactly 1,000 rows is still allowed: the cached 2 comes first, then the 5 of the reply.
    backend().setDownload("classes/Thing", reply(1'000, 0));
    EXPECT_THAT(start(), ElementsAre(2, 5));
}

TEST_F(RemoteConfiguration, EachFailureGivesItsErrorDocument) {
    const std::pair<Fault, std::string> cases[]{
        {Fault::Fail, "HTTP status 500"}, {Fault::Cut, "Transferred a partial file"},
        {Fault::Empty, "Empty response"}, {Fault::Rubbish, "JSON error"},
        {Fault::List, "JSON error"},      {Fault::Error, "Server error"},
    };
    for (const auto& [fault, message] : cases) {
        backend().setFault(fault);
        // The quotes in the tag have to come back escaped, or the error document would not be
        // valid JSON.
        ParseHandler::performGetRequest("classes/Thing", "a \"tag\"", &receiver);
        step();
        // Taking the errors out with exchange leaves the list empty, so each fault is checked for
        // exactly one document of its own.
        EXPECT_THAT(std::exchange(receiver.errors, {}),
                    ElementsAre(R"({"error":")" + message + R"(", "tag":"a \"tag\""})"));
    }
    EXPECT_TRUE(receiver.replies.empty());
}

TEST_F(RemoteConfiguration, NullIsEmptyTextAndADeadReceiverHearsNothing) {
    setRows("Thing", R"([{"list": [null, 4294967296]}])");
    ParseHandler::getParseClassData("Thing", &receiver);
    // The temporary receiver is destroyed at the end of this statement, before step() delivers the
    // reply, so the handler must notice that it has gone.
    ParseHandler::getParseClassData("Thing", std::make_unique<Receiver>().get());
    step();
    // 4294967296 is 2 to the power of 32, one more than 32 unsigned bits hold, so the number has
    // to be kept as a 64-bit one.
    EXPECT_EQ(receiver.replies.at(0)["results"].at(0)["list"], Value(engine::ValueList{"", std::int64_t{4294967296}}));
}

TEST_F(RemoteConfiguration, EachPlatformRulePicksItsRow) {
    // Numbers the rows from 1 in list order, so the result tells which row was picked, and 0 tells
    // that none was, since a missing "n" reads as 0.
    const auto pick = [](std::vector<const char*> platforms, PlatformRule rule) {
        engine::ValueList rows;
        for (const char* platform : platforms)
            rows.push_back(engine::ValueMap{{"Platform", platform}, {"n", static_cast<int>(rows.size()) + 1}});
        return rowForPlatform(rows, rule)["n"].asInt();
    };
    for (const auto& [rule, row] : {std::pair(PlatformRule::LastMatch, 5),
                                    {PlatformRule::FirstAndroid, 3},
                                    {PlatformRule::FirstAndroidOrAmazon, 2},
                                    {PlatformRule::LastAndroid, 4}}) {
        // Names match whatever their case. LastMatch takes the second "all" at 5 and passes over
        // "ios" at 6; the android rules take 3 and 4, and the one that allows Amazon stops at 2.
        EXPECT_EQ(pick({"all", "Amazon", "ANDROID", "android", "all", "ios"}, rule), row);
        // With no row for the platform, even the rules that take the first match fall back to the
        // last "all", here row 2.
        EXPECT_EQ(pick({"all", "All", "ios"}, rule), 2);
        EXPECT_EQ(pick({"ios"}, rule), 0);
    }
}

TEST_F(RemoteConfiguration, CommonSettingsStartFromTheShippedCopyAndOutlastAnEmptyReply) {
    int announced = 0;
    const auto listening = engine::listen(kCommonSettingsLoaded, 1, [&] { ++announced; });
    engine::files().removeDirectory(dataFolder() + "ModuleCommonFiles");
    setRows("Settings", R"([{"Platform": "ios", "MoreGamesPath": "there"}, {"MoreGamesPath": "second"}])");
    GameCommonSettings settings;
    settings.initialize();
    // Asked before step(), so the answer comes from the shipped copy; after the step the fetched
    // row has replaced it.
    EXPECT_TRUE(settings.isFreeCoinsButtonNeeded());
    step();
    EXPECT_FALSE(settings.isFreeCoinsButtonNeeded());

    setRows("Settings", "[]");
    settings.initialize();
    step();
    // The first row is used although its platform is "ios", and the empty reply does not wipe it.
    EXPECT_EQ(settings.getMoreGamesPath(), "there");
    // One announcement for each initialize(), the one with the empty reply included.
    EXPECT_EQ(announced, 2);
}

TEST_F(RemoteConfiguration, AJavaModuleIsAnsweredUnderItsOwnName) {
    // The answer must go to the receiver named in the request, under the request's name with
    // "Callback" in place of "Native".
    phone().reply("getValueForKeyNative", json(R"({"key": "STORE_URL", "ndkIdentifier": "ndk-receiver-rate-module"})"));
    const auto& answer = phone().messages.back();
    EXPECT_EQ(answer.receiver, "ndk-receiver-rate-module");
    EXPECT_EQ(answer.method, "getValueForKeyCallback");
    EXPECT_THAT(answer.parameters["value"].asString(), testing::StartsWith("https://"));
}

// isCompatible() asks whether the app's version is at least the other one. Parts compare as
// numbers, so 1.10 is above 1.9, and a missing part counts as 0, so 1.2 equals 1.2.0. A part
// without digits counts no higher than 0, and one too long for 64 bits must still come out as
// larger than 2.
TEST(Versions, CompareNumberByNumber) {
    const std::tuple<const char*, const char*, bool> cases[]{
        {"1.2", "1.2.1", false},  {"1.2.1", "1.2", true}, {"1.2", "1.2.0", true}, {"1.10", "1.9", true},
        {"1.0.5", "1..6", false}, {"1.0", "1.x", true},   {"1.0", "", true},      {"2", "99999999999999999999", false},
    };
    for (const auto& [app, other, compatible] : cases)
        EXPECT_EQ(VersionManager(app).isCompatible(other), compatible) << app << " and " << other;
}

} // namespace
} // namespace zx
