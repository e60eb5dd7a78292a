/*
 * Tests how text is written, read, translated and fitted on screen. Plain functions are checked
 * with pairs of result and expectation. The translations run on a device that reports French, with
 * language files written by each test, and the layout tests build small node trees on a scene to
 * see labels shrink and children being found by name.
 */
#include "engine/ui/Text.h"
#include "core/common/CommonModuleUtils.h"
#include "core/common/TextUtils.h"
#include "core/common/UIChildCaster.h"
#include "core/common/Ui.h"
#include "engine/bridge/Platform.h"
#include "support/GameTest.h"

namespace zx {
namespace {

using namespace CommonModuleUtils;
using TextUtils::formatWithCommas;

TEST(Text, WritesNumbers) {
    // A float written without a number of decimals gets six. Hours do not roll over into days: 25
    // hours and 61 seconds read 25:01:01, and a negative time gives an empty text.
    const std::pair<std::string, std::string> cases[] = {
        {formatWithCommas(999), "999"},
        {formatWithCommas(-123), "-123"},
        {formatWithCommas(-1234), "-1,234"},
        {formatWithCommas(std::int64_t{1} << 33), "8,589,934,592"},
        {formatWithCommas(1234.5F, 2), "1,234.50"},
        {formatWithCommas(1234.5F), "1,234.500000"},
        {getFormattedTimeString(25 * kSecondsPerHour + 61), "25:01:01"},
        {getFormattedTimeString(-1), ""},
        {getStdStringWithFormat("%s_%d", "a", 7), "a_7"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
    // 1e300 has 301 digits before the point, and the point and six decimals make 308.
    EXPECT_EQ(getStringFromDouble(1e300).size(), 308);
    // A longer result is cut: 102,399 is 100 × 1024 less one for the closing zero.
    EXPECT_EQ(getStdStringWithFormat("%200000d", 1).size(), 102'399);
}

TEST(Text, ReadsNumbersAndPieces) {
    EXPECT_EQ(getNumberFromFormattedString("-1,234,567"), -1234567);
    EXPECT_EQ(getNumberFromFormattedString("none"), 0);
    EXPECT_FLOAT_EQ(getFloatFromPriceString("US$ 4.99"), 4.99F);
    EXPECT_FLOAT_EQ(getFloatFromPriceString("4,99 €"), 499);
    EXPECT_EQ(getFloatFromPriceString("free"), 0);
    // Separators at the start, at the end or next to each other produce no empty pieces.
    EXPECT_THAT(tokenizeString(",a,,b;c,", ",;"), testing::ElementsAre("a", "b", "c"));
    EXPECT_TRUE(strIcompare("Gems", "gEMS"));
    // Equal beginnings are not enough; the lengths must match too.
    EXPECT_FALSE(strIcompare("Gem", "Gems"));
}

class LocalizationTest : public testing_support::EngineTest {
protected:
    struct FrenchDevice : engine::Platform {
        std::string deviceFact(engine::DeviceFact) const override { return "fr"; }
    } device;

    LocalizationTest() { engine::setPlatform(&device); }
    ~LocalizationTest() override { engine::setPlatform(nullptr); }
};

// Only table "a" has a French file, so "b" and "c" fall back to English. "hello" is in both "a"
// and "b", and the table loaded first wins. Once a_fr.json is taken, a_en.json is not read, so
// "skipped" is unknown: it gives an empty text and an error. c_en.json holds a list instead of an
// object and is logged while loading.
TEST_F(LocalizationTest, PrefersTheDevicesLanguageAndTheFirstFile) {
    writeFile("a_fr.json", R"({"hello": "salut"})");
    writeFile("a_en.json", R"({"hello": "hi", "skipped": "x"})");
    writeFile("b_en.json", R"({"hello": "hey", "bye": "bye"})");
    writeFile("c_en.json", "[1]");
    for (const char* table : {"a", "b", "c"})
        LocalizationHandler::loadCurrentLanguageFile(dataFolder(), table);

    EXPECT_EQ(localized("hello"), "salut");
    EXPECT_EQ(localized("bye"), "bye");
    EXPECT_EQ(localized("skipped"), "");
    EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::HasSubstr("c_en.json"), testing::HasSubstr("skipped")));
}

TEST_F(LocalizationTest, FillsEachTokenOnce) {
    writeFile("a_en.json", R"({"win": "__val2 x __val1, __val1"})");
    LocalizationHandler::loadCurrentLanguageFile(dataFolder(), "a");
    // The number in a token picks the argument, wherever the token stands in the text. Each
    // argument fills one place, so the second __val1 remains.
    EXPECT_EQ(localized("win", "500", std::string("10")), "10 x 500, __val1");
    // An empty argument leaves its token standing.
    EXPECT_EQ(localized("win", "", "10"), "10 x __val1, __val1");
}

using LayoutTextTest = testing_support::GameTest;

TEST_F(LayoutTextTest, ALabelShrinksIntoItsBoundsAndAFittedOneGrowsBack) {
    auto* label = scene().add<engine::Label>("fonts/body.fnt", "");
    label->setName("amount");
    // This is the scale the label was laid out with, and it is the upper limit: a short text
    // brings the label back to 0.5 and no further.
    label->setScale(0.5);
    auto* bounds = scene().add<engine::Node>();
    // The bounds are found by the label's name with "Bounds" added, so the two names must stay in
    // step.
    bounds->setName("amountBounds");
    bounds->setSize({100, 100});

    ui::FittedLabel amount(&scene(), "amount");
    amount.setText("999,999,999,999");
    EXPECT_NEAR(label->boundingBox().size.width, 100, 1e-6);
    amount.setText("9");
    EXPECT_EQ(label->scaleX(), 0.5);
}

TEST_F(LayoutTextTest, ATextLowersItsFontUntilItFitsButNotBelowOne) {
    auto* text = scene().add<engine::Text>("fonts/body.ttf", 60, "one two three four five six seven");
    text->setBox({300, 100});
    // The search starts at 60 and stops at a size whose wrapped lines fit the height of 100.
    EXPECT_THAT(autofitString(text), testing::AllOf(testing::Gt(20), testing::Lt(60)));
    EXPECT_LE(text->textSize().height, 100);

    // Nothing fits into one by one, so the search has to end at size 1 instead of going on to
    // zero.
    text->setBox({1, 1});
    EXPECT_EQ(autofitString(text), 1);
}

TEST_F(LayoutTextTest, AChildOfTheWrongKindIsNullAndLogged) {
    EXPECT_EQ(UIChildCaster::getChildByName<engine::Label>(&scene(), "absent"), nullptr);
    // The node is there but is no label. Both lookups give null, and just one of them leaves a log
    // line.
    EXPECT_EQ(UIChildCaster::getChildByName<engine::Label>(&scene(), "PopupLayer"), nullptr);
    EXPECT_THAT(takeErrors(), testing::SizeIs(1));
}

// Only a direct child answers, whatever the name holds; the recursive search finds the grandchild.
TEST_F(LayoutTextTest, AChildIsFoundByItsNameAndNotByAPath) {
    engine::Node* root = scene().add<engine::Node>();
    engine::Node* a = root->add<engine::Node>();
    a->setName("a");
    a->add<engine::Node>()->setName("a1");

    EXPECT_EQ(UIChildCaster::getChildByName(root, "a"), a);
    EXPECT_EQ(UIChildCaster::getChildByName(root, "a1"), nullptr);
    EXPECT_EQ(UIChildCaster::getChildByName(root, "a/a1"), nullptr);
    EXPECT_EQ(UIChildCaster::_findChildByNameRecursively(root, "a1"), a->child("a1"));
}

} // namespace
} // namespace zx
