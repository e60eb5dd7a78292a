/*
 * Lays text out at a font size of 1 and scales that layout when measuring and drawing. Setters
 * that affect wrapping or size run layOut, while vertical alignment, outline and shadow are first
 * read in draw. Drawing puts up to four tinted passes of the same glyphs over each other,
 * rasterised to suit the stage's content scale.
 */
#include "engine/ui/Text.h"

#include "engine/graph/Stage.h"
#include "engine/text/Typeface.h"

namespace engine {
namespace {

constexpr double kSmallestFontSize = 1;
// Larger letters are rasterised at this size and stretched.
constexpr double kLargestPixelSize = 256;

} // namespace

Text::Text() {
    setAnchor(kCenter);
}

Text::Text(std::string_view fontFile, double fontSize, std::string_view text) : Text() {
    m_text = text;
    // There is no face yet, so this lays out nothing and the text is laid out just once, by
    // setFont.
    setFontSize(fontSize);
    setFont(fontFile);
}

void Text::setFont(std::string_view fontFile) {
    m_face = Typeface::load(fontFile);
    layOut();
}

void Text::setFontSize(double points) {
    m_fontSize = std::max(points, kSmallestFontSize);
    layOut();
}

void Text::setText(std::string_view text) {
    if (text == m_text)
        return;
    m_text = text;
    layOut();
}

void Text::setBox(Size box) {
    m_box = box;
    layOut();
}

void Text::setAlign(Align align) {
    m_align = align;
    layOut();
}

void Text::setVerticalAlign(VerticalAlign align) {
    m_verticalAlign = align;
}

void Text::setOutline(Color color, double width) {
    m_outlineColor = color;
    m_outlineWidth = std::max(width, 0.0);
}

void Text::setShadow(Color color, Vec2 offset) {
    m_shadowColor = color;
    m_shadowOffset = offset;
}

void Text::layOut() {
    // The layout is measured in font sizes, so a box of 320 at size 32 wraps at 10. It must be
    // stored before textSize() is read below.
    m_layout = m_face ? layOutText(*m_face, m_text, m_box.width / m_fontSize, m_align) : TextLayout{};
    setSize({m_box.width > 0 ? m_box.width : textSize().width, m_box.height > 0 ? m_box.height : textSize().height});
}

Vec2 Text::textCorner() const {
    const double topShare = m_verticalAlign == VerticalAlign::Top      ? 0
                            : m_verticalAlign == VerticalAlign::Center ? 0.5
                                                                       : 1;
    // In a box 100 high, 40 of centred text has its top edge at 100 - 60 * 0.5 = 70.
    return {(width() - textSize().width) * leftShare(m_align), height() - (height() - textSize().height) * topShare};
}

void Text::draw(Renderer& renderer, const DrawState& state) {
    // Later passes cover earlier ones: the shadow of outline and letters first, then the outline,
    // then the letters in white, which leaves them the node's own colour.
    if (m_outlineWidth > 0)
        drawGlyphs(renderer, state, m_shadowOffset, m_outlineWidth, m_shadowColor);
    drawGlyphs(renderer, state, m_shadowOffset, 0, m_shadowColor);
    if (m_outlineWidth > 0)
        drawGlyphs(renderer, state, {}, m_outlineWidth, m_outlineColor);
    drawGlyphs(renderer, state, {}, 0, kWhite);
}

void Text::drawGlyphs(Renderer& renderer, const DrawState& state, Vec2 offset, double outlineWidth, Color color) const {
    if (color.a == 0)
        return;
    // Size 20 at a content scale of 2 is rasterised at 40 pixels of half a point each, so an
    // outline of 2 points takes 4 pixels.
    const double pixelSize = std::min(std::ceil(m_fontSize * stage().contentScale()), kLargestPixelSize);
    const double pointsPerPixel = m_fontSize / pixelSize;
    const double outlinePixels = std::min(std::ceil(outlineWidth / pointsPerPixel), pixelSize);
    const auto glyphOf = [&](char32_t character) -> const Glyph& {
        return m_face->glyph(character, static_cast<int>(pixelSize), static_cast<int>(outlinePixels));
    };

    // All are rasterised before any is drawn, so that their page is uploaded once.
    for (const auto& placement : m_layout.placements)
        glyphOf(placement.character);
    const Vec2 corner = textCorner() + offset;
    const DrawState tinted{state.transform, state.color * color};
    for (const auto& [character, pen] : m_layout.placements)
        glyphOf(character).draw(renderer, tinted, corner + pen * m_fontSize, pointsPerPixel);
}

} // namespace engine
