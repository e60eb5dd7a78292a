/*
 * Lays out short texts with a font whose characters are all one unit wide and one high, so that a
 * width is simply a count of characters and each line is one step down.
 */
#include "engine/text/TextLayout.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

class Typewriter : public FontMetrics {
    double lineHeight() const override { return 1; }
    double advance(char32_t) const override { return 1; }
    double kerning(char32_t, char32_t) const override { return 0; }
};

// The characters as they are placed, with "|" for each step down.
std::u32string typed(std::string_view text, double width) {
    std::u32string result;
    double y = 0;
    for (const auto& [character, pen] : layOutText(Typewriter(), text, width, Align::Left).placements) {
        // Lines go towards negative y, one unit each. An empty line places no character, so the
        // next one is two steps down and gets "||".
        for (; y > pen.y; --y)
            result += U'|';
        result += character;
    }
    return result;
}

TEST(TextLayout, BreaksLinesAndDecodes) {
    // "one two" is exactly 7 wide: it fits in 7 but not in 6.9. A width of 0 does not wrap, and a
    // broken UTF-8 sequence comes out as one "?".
    const std::vector<std::tuple<std::string, double, std::u32string>> cases{
        {"one two three", 0, U"one two three"},
        {"one two three", 7, U"one two|three"},
        {"one two three", 6.9, U"one|two|three"},
        {"a unbreakable b", 3, U"a|unbreakable|b"},
        {"one   two  ", 4, U"one|two"},
        {"a\r\n\nb", 0, U"a||b"},
        {"   ", 1, U"   "},
        {"é€🎰", 0, U"é€🎰"},
        {"a\x80"
         "b\xe2\x82"
         "c\xff",
         0, U"a?b?c?"},
    };
    for (const auto& [text, width, wanted] : cases)
        EXPECT_TRUE(typed(text, width) == wanted) << text << " in " << width;
}

} // namespace
