/*
 * Turns UTF-8 text into characters with positions: it decodes the bytes, breaks the result into
 * lines and places each line below the last. The lines are views into the decoded string, which
 * must outlive them. Wrapping, alignment and placement add up widths in the same function, so they
 * cannot disagree.
 */
#include "engine/text/TextLayout.h"

#include <bit>

namespace engine {
namespace {

using Line = std::u32string_view;

std::u32string decodeUtf8(std::string_view text) {
    const auto byteAt = [&](std::size_t index) { return static_cast<std::uint8_t>(text[index]); };
    std::u32string characters;
    for (std::size_t i = 0; i < text.size();) {
        // The leading one bits give the sequence's length: 0 for ASCII, 2 to 4 for a longer
        // character, and 1 for a stray continuation byte.
        const int length = std::countl_one(byteAt(i));
        // The mask keeps the payload bits. For C3 A9, 3 shifted by 6 and joined with 29 gives E9.
        char32_t character = byteAt(i++) & (0x7fU >> length);
        int read = 1;
        // A byte that does not continue the sequence is left unread, so a broken character costs
        // one "?" and the next is read whole.
        for (; read < length && i < text.size() && std::countl_one(byteAt(i)) == 1; ++read)
            character = character << 6 | (byteAt(i++) & 0x3fU);
        const bool isValid = length == 0 || (length >= 2 && length <= 4 && read == length);
        if (character != U'\r')
            characters += isValid ? character : U'?';
    }
    return characters;
}

// Calls `place` with each character and its distance from the line's start, and gives the line's width.
template <class Place>
double walk(const FontMetrics& font, Line line, Place place) {
    double x = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (i > 0)
            x += font.kerning(line[i - 1], line[i]);
        place(line[i], x);
        x += font.advance(line[i]);
    }
    return x;
}

double widthOf(const FontMetrics& font, Line line) {
    return walk(font, line, [](char32_t, double) {});
}

// Takes as many words as fit off the front of the paragraph, and at least one.
Line takeLine(const FontMetrics& font, Line& paragraph, double wrapWidth) {
    const auto endOfWordAfter = [&](std::size_t position) {
        return std::min(paragraph.find(U' ', paragraph.find_first_not_of(U' ', position)), paragraph.size());
    };
    std::size_t end = wrapWidth > 0 ? endOfWordAfter(0) : paragraph.size();
    // The first word was taken unmeasured, so an overlong one still leaves the paragraph and the
    // caller's loop ends.
    while (end < paragraph.size() && widthOf(font, paragraph.substr(0, endOfWordAfter(end))) <= wrapWidth)
        end = endOfWordAfter(end);

    const Line line = paragraph.substr(0, end);
    // Spaces at the break belong to neither line.
    paragraph.remove_prefix(std::min(paragraph.find_first_not_of(U' ', end), paragraph.size()));
    return line;
}

std::vector<Line> breakLines(const FontMetrics& font, Line text, double wrapWidth) {
    std::vector<Line> lines;
    // With `<=`, empty text still gives one line, and "a\n" gives two, the second empty.
    for (std::size_t start = 0; start <= text.size();) {
        Line paragraph = text.substr(start, text.find(U'\n', start) - start);
        start += paragraph.size() + 1;
        do
            lines.push_back(takeLine(font, paragraph, wrapWidth));
        while (!paragraph.empty());
    }
    return lines;
}

} // namespace

TextLayout layOutText(const FontMetrics& font, std::string_view text, double wrapWidth, Align align) {
    const std::u32string characters = decodeUtf8(text);
    const std::vector<Line> lines = breakLines(font, characters, wrapWidth);

    TextLayout layout;
    layout.placements.reserve(characters.size());
    for (const Line line : lines)
        layout.size.width = std::max(layout.size.width, widthOf(font, line));
    for (const Line line : lines) {
        // In a width of 100, a centred line of 60 starts at 20. A single line sets the width
        // itself and has nothing to spare.
        const double indent = lines.size() > 1 ? (layout.size.width - widthOf(font, line)) * leftShare(align) : 0;
        walk(font, line, [&](char32_t character, double x) {
            layout.placements.push_back({character, {indent + x, -layout.size.height}});
        });
        // Added after placing, so the first line lies at 0 and the second at minus one line
        // height.
        layout.size.height += font.lineHeight();
    }
    return layout;
}

} // namespace engine
