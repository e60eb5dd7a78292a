/*
 * Tests the JSON reader that hands out values with fallbacks instead of failing. A value read from
 * a document still reports to that document, so a fault found deep inside marks the whole file as
 * refused, and only its first fault is logged. Reads that are optional stay silent, mends are
 * logged without refusing the file, and documents too deep or too large are turned away at
 * parsing.
 */
#include "core/common/Json.h"

#include "engine/base/Log.h"
#include "engine/files/FileSystem.h"
#include "engine/files/ReadBounds.h"

#include "support/EngineTest.h"

namespace zx {
namespace {

using engine::files;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using JsonTest = testing_support::EngineTest;

TEST_F(JsonTest, ReadsWhatIsThereAndFallsBackQuietlyOnWhatIsOptional) {
    // The number is 2^53 + 1, which a double cannot hold, so whole numbers must not pass through
    // one. The 2.0 counts as a whole number.
    const Json file = Json::parse(R"({"b": [[1, 2.0], []], "a": 9007199254740993, "none": null})", "f.json");
    EXPECT_EQ(file.get<std::vector<std::vector<int>>>("b"), (std::vector<std::vector<int>>{{1, 2}, {}}));
    EXPECT_EQ(file.get<std::int64_t>("a"), 9007199254740993);
    EXPECT_EQ(file.get("none", "usual"), "usual");
    // Below a member that is absent even a required read is quiet and gives its fallback; the file
    // stays valid.
    EXPECT_EQ(file["absent"].required("below").at(3).as(5), 5);
    // Members keep the order of the file: "b" comes first although "a" sorts before it.
    EXPECT_EQ(file.members().front().first, "b");
    EXPECT_TRUE(file.isValid());
}

// The first fault refuses the file, and its line alone is logged; every faulty read still gives its fallback.
TEST_F(JsonTest, AFileLogsItsFirstFaultAloneWithItsFileAndPath) {
    const Json file = Json::parse(R"({"modes": [{"rows": [3, "x"], "big": 3000000000}], "n": 1})", "f.json");
    const Json mode = file["modes"].at(0);
    for (int twice = 0; twice < 2; ++twice) {
        // One bad element empties the whole list; the good 3 is not returned alone.
        EXPECT_TRUE(mode.get<std::vector<int>>("rows").empty());
        // 3,000,000,000 is above 2,147,483,647, the largest int, so the fallback is given rather
        // than a wrapped number.
        EXPECT_EQ(mode.get("big", 7), 7);
        EXPECT_EQ(mode.get<std::string>("name"), "");
        EXPECT_FALSE(file["n"].required("x"));
    }
    EXPECT_FALSE(file.isValid());
    EXPECT_THAT(takeErrors(), ElementsAre(StartsWith("f.json: modes[0].rows[1]: ")));

    // The text ends after the colon on its second line, which is the line the error must name.
    EXPECT_EQ(Json::parse("{\n\"a\": ", "cut.json").get<int>("a"), 0);
    EXPECT_FALSE(Json::load("none.json").isValid());
    EXPECT_THAT(takeErrors(), ElementsAre(StartsWith("cut.json: line 2"), StartsWith("none.json")));
}

// What a reader mends leaves the file valid, with a line of its own for the first, and a fault after it is still told.
TEST_F(JsonTest, WhatAReaderMendsIsToldOnceAndRefusesNothing) {
    const Json file = Json::parse(R"({"a": 1, "b": 2, "c": "x"})", "looks.json");
    file["a"].mend("too slow");
    // The second mend adds no line of its own. The wrong type of "c" is a real fault and is logged
    // in spite of the mend before it.
    file["b"].mend("too fast");
    EXPECT_TRUE(file.isValid());
    EXPECT_FALSE(file.isWhole());
    EXPECT_EQ(file.get<int>("c"), 0);
    EXPECT_FALSE(file.isValid());
    EXPECT_THAT(takeErrors(), ElementsAre("looks.json: a: too slow", "looks.json: c: expected a whole number"));
}

// A file's name and its keys come from outside, and a line quotes them within a bound.
TEST_F(JsonTest, ALineQuotesAnOverLongNameOrKeyCut) {
    const std::string key(1'000'000, 'k');
    const Json file = Json::parse(R"({")" + key + R"(": "x"})", std::string(1'000'000, 'f') + ".json");
    EXPECT_EQ(file.members().front().second.as<int>(), 0);
    const std::vector<std::string> errors = takeErrors();
    ASSERT_EQ(errors.size(), 1u);
    // The line quotes two outside texts, the name and the key, each within kQuotedBytes; the 100
    // leaves room for the words around them.
    EXPECT_LE(errors[0].size(), 2 * engine::log::kQuotedBytes + 100);
    EXPECT_THAT(errors[0], testing::AllOf(StartsWith("fff"), HasSubstr("\u2026: kkk"), HasSubstr("\u2026: expected")));
}

TEST_F(JsonTest, ADocumentPastItsBoundsIsRefusedLikeOneThatIsNoJson) {
    const std::string deep = "{\"a\":\n" + std::string(engine::bounds::kDocumentDepth, '[');
    EXPECT_FALSE(Json::parse(deep, "deep.json").isValid());
    writeFile("large.json", std::string(engine::bounds::kDocumentBytes + 1, ' '));
    // The file must be found for its size to be the reason of the refusal, and load looks for it
    // on the search paths.
    files().addSearchPath(dataFolder());
    EXPECT_FALSE(Json::load("large.json").isValid());
    EXPECT_THAT(takeErrors(), ElementsAre("deep.json: line 2: nested more than 128 deep",
                                          "large.json: more than the 4194304 bytes of a document"));
}

} // namespace
} // namespace zx
