#pragma once

#include "engine/base/Geometry.h"

#include <string_view>
#include <vector>

namespace engine {

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Center, Bottom };

// The share of the spare width that lies left of the text.
constexpr double leftShare(Align align) {
    return align == Align::Left ? 0 : align == Align::Center ? 0.5 : 1;
}

// What laying text out needs to know of a font.
class FontMetrics {
public:
    virtual ~FontMetrics() = default;

    virtual double lineHeight() const = 0;
    virtual double advance(char32_t character) const = 0;
    virtual double kerning(char32_t first, char32_t second) const = 0;
};

// Where each character of a text goes.
struct TextLayout {
    struct Placement {
        char32_t character = 0;
        // At the top of its line, from the text's top left corner; y is up, so never positive.
        Vec2 pen;
    };

    std::vector<Placement> placements;
    Size size;
};

// Breaks lines at "\n" and, with a wrap width above 0, between words; a word wider than that has a line of its own.
// Bytes that are not UTF-8 read as "?".
TextLayout layOutText(const FontMetrics& font, std::string_view text, double wrapWidth, Align align);

} // namespace engine
