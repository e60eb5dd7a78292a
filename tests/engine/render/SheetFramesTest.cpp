/*
 * Feeds hand-built sheets to the frame reader and checks both what it accepts and what its
 * refusals say. The first test wraps one frame entry at a time in a sheet, through readFrame, and
 * compares the outcome with a table of cases. The second puts a bad frame between two good ones,
 * then tries values that are no sheet at all. The picture's size is passed in as 100x50, and rects
 * are measured against it.
 */
#include "engine/render/SheetFrames.h"
#include "engine/base/Value.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using namespace engine;

// A sheet of one frame, "f.png", on a picture of 100x50.
std::optional<SheetFrame> readFrame(const Value& entry, std::string& fault) {
    // The name "f.png" goes in here, is looked up again below and has to be quoted by each
    // refusal, so the three places must agree.
    const Value sheet = ValueMap{{"texture", "sheet.png"}, {"frames", ValueMap{{"f.png", entry}}}};
    const auto frames = SheetFrames::read(sheet, {100, 50}, fault);
    // An empty optional stands for a refused sheet, which lets the table compare refusals and good
    // frames with one equality check.
    return frames ? std::optional(frames->at("f.png")) : std::nullopt;
}

TEST(SheetFrames, EveryNumberOfAFrameIsCheckedAgainstItsPicture) {
    // This rect ends at 10 + 30 = 40 and 5 + 20 = 25, well inside 100x50, so a case built on it
    // can be refused only for the field it adds.
    const ValueList rect{10, 5, 30, 20};
    // Adds the good rect to the fields a case brings. Cases about the rect itself build their own
    // map, since emplace keeps a key that is already there.
    const auto frame = [&rect](ValueMap more) {
        more.emplace("rect", rect);
        return Value(std::move(more));
    };
    struct Case {
        const char* what;
        Value entry;
        // Null when the frame is refused, naming what is wrong.
        std::optional<SheetFrame> read;
        const char* fault = "";
    };
    // Without a source, the frame's full size is that of its rect, 30x20, and its offset is zero.
    const SheetFrame plain{{{10, 5}, {30, 20}}, {30, 20}, {}};
    // Limits are tried on both sides. A source of 40x26 with offset 10, 6 just fits, as 10 + 30 =
    // 40 and 6 + 20 = 26; an offset of 11 or 7 ends one past it. A rect at x 71 ends at 101 of
    // 100, one at y 31 at 51 of 50. A side of 8192 passes, 8193 does not. NaN and 1e300 must be
    // caught while still doubles, since C++ leaves their conversion to an integer undefined.
    const std::vector<Case> cases{
        {"untrimmed", frame({}), plain},
        {"trimmed", frame({{"source", ValueList{40, 26}}, {"offset", ValueList{10, 6}}}),
         SheetFrame{plain.rect, {40, 26}, {10, 6}}},
        {"as large as a picture may be", frame({{"source", ValueList{8192, 8192}}, {"offset", ValueList{8162, 0}}}),
         SheetFrame{plain.rect, {8192, 8192}, {8162, 0}}},
        {"turned by nothing", frame({{"rotation", 0}}), plain},
        {"the whole picture", ValueMap{{"rect", ValueList{0, 0, 100, 50}}}, SheetFrame{{{}, {100, 50}}, {100, 50}, {}}},

        {"no rect", ValueMap{{"source", ValueList{30, 20}}}, std::nullopt, "\"rect\""},
        {"three numbers", ValueMap{{"rect", ValueList{0, 0, 30}}}, std::nullopt, "\"rect\""},
        {"a text", ValueMap{{"rect", ValueList{0, 0, "30", 20}}}, std::nullopt, "\"rect\""},
        {"a fraction", ValueMap{{"rect", ValueList{0, 0, 30.5, 20}}}, std::nullopt, "\"rect\""},
        {"not a number", ValueMap{{"rect", ValueList{0, 0, NAN, 20}}}, std::nullopt, "\"rect\""},
        {"empty", ValueMap{{"rect", ValueList{0, 0, 0, 20}}}, std::nullopt, "within its 100x50 picture"},
        {"left of it", ValueMap{{"rect", ValueList{-1, 0, 30, 20}}}, std::nullopt, "within"},
        {"past its right", ValueMap{{"rect", ValueList{71, 0, 30, 20}}}, std::nullopt, "within"},
        {"below it", ValueMap{{"rect", ValueList{0, 31, 30, 20}}}, std::nullopt, "within"},
        {"vast", ValueMap{{"rect", ValueList{0, 0, 1e300, 1e300}}}, std::nullopt, "\"rect\""},

        {"a source of 100000", frame({{"source", ValueList{100000, 100000}}}), std::nullopt, "\"source\""},
        {"a source of 1e9", frame({{"source", ValueList{1e9, 1e9}}}), std::nullopt, "\"source\""},
        {"a source of 1e300", frame({{"source", ValueList{1e300, 1e300}}}), std::nullopt, "\"source\""},
        {"a source past a picture's side", frame({{"source", ValueList{8193, 20}}}), std::nullopt, "\"source\""},
        {"a source smaller than its rect", frame({{"source", ValueList{29, 20}}}), std::nullopt, "\"source\""},
        {"a source of one number", frame({{"source", ValueList{30}}}), std::nullopt, "\"source\""},
        {"an offset without a source", frame({{"offset", ValueList{1, 0}}}), std::nullopt, "\"offset\""},
        {"an offset past the source", frame({{"source", ValueList{40, 26}}, {"offset", ValueList{11, 0}}}),
         std::nullopt, "\"offset\""},
        {"an offset below the source", frame({{"source", ValueList{40, 26}}, {"offset", ValueList{0, 7}}}),
         std::nullopt, "\"offset\""},
        {"a negative offset", frame({{"source", ValueList{40, 26}}, {"offset", ValueList{-1, 0}}}), std::nullopt,
         "\"offset\""},
        {"a vast offset", frame({{"source", ValueList{40, 26}}, {"offset", ValueList{1e300, 0}}}), std::nullopt,
         "\"offset\""},
        {"turned", frame({{"rotation", 90}}), std::nullopt, "\"rotation\""},
        {"turned by a text", frame({{"rotation", "none"}}), std::nullopt, "\"rotation\""},
        {"not a map", ValueList{10, 5, 30, 20}, std::nullopt, "not a map"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // Fresh for each case, so that the words of an earlier refusal cannot satisfy a later
        // check.
        std::string fault;
        EXPECT_EQ(readFrame(test.entry, fault), test.read);
        EXPECT_NE(fault.find(test.fault), std::string::npos) << fault;
        // A refusal has to name the frame as well as the field, or the bad entry could not be
        // found in a large sheet.
        if (!test.read) {
            EXPECT_NE(fault.find("\"f.png\""), std::string::npos) << fault;
        }
    }
}

TEST(SheetFrames, OneSenselessFrameRefusesTheSheet) {
    // Fits the picture easily, so the 1e9 source of "b.png" is the one reason left to refuse this
    // sheet.
    const Value good = ValueMap{{"rect", ValueList{0, 0, 10, 10}}};
    const Value sheet = ValueMap{
        {"texture", "sheet.png"},
        {"frames", ValueMap{{"a.png", good},
                            {"b.png", ValueMap{{"rect", ValueList{0, 0, 10, 10}}, {"source", ValueList{1e9, 1e9}}}},
                            {"c.png", good}}}};
    std::string fault;
    EXPECT_EQ(SheetFrames::read(sheet, {100, 50}, fault), std::nullopt);
    EXPECT_NE(fault.find("\"b.png\""), std::string::npos) << fault;

    // The picture's name can still be read from the sheet refused above: pictureOf does not judge
    // the frames.
    EXPECT_EQ(SheetFrames::pictureOf(sheet), "sheet.png");
    // A map that lacks either key and a plain list are no sheets, and both functions have to agree
    // on that.
    for (const Value& notASheet : {Value(ValueMap{{"texture", "sheet.png"}}), Value(ValueMap{{"frames", ValueMap{}}}),
                                   Value(ValueMap{{"texture", ""}, {"frames", ValueMap{}}}), Value(ValueList{})}) {
        EXPECT_EQ(SheetFrames::pictureOf(notASheet), std::nullopt);
        EXPECT_EQ(SheetFrames::read(notASheet, {100, 50}, fault), std::nullopt);
    }
}

} // namespace
