/*
 * Keeps the text layout and the node's size in step with font, text, alignment and wrap width by
 * running layOut when one is set; draw then only places glyphs from the stored layout.
 */
#include "engine/ui/Label.h"

#include "engine/text/BitmapFont.h"

namespace engine {

Label::Label() {
    setAnchor(kCenter);
}

Label::Label(std::string_view fontFile, std::string_view text) : Label() {
    m_text = text;
    setFont(fontFile);
}

void Label::setFont(std::string_view fontFile) {
    m_fontFile = fontFile;
    m_font = BitmapFont::load(fontFile);
    layOut();
}

void Label::setText(std::string_view text) {
    if (text == m_text)
        return;
    m_text = text;
    layOut();
}

void Label::setAlign(Align align) {
    m_align = align;
    layOut();
}

void Label::setWrapWidth(double width) {
    m_wrapWidth = width;
    layOut();
}

void Label::layOut() {
    m_layout = m_font ? layOutText(*m_font, m_text, m_wrapWidth, m_align) : TextLayout{};
    setSize(m_layout.size);
}

void Label::draw(Renderer& renderer, const DrawState& state) {
    // Pens count from the text's top left corner, with y growing upwards. Without a font there are
    // no placements, so m_font is not used.
    const Vec2 corner{0, m_layout.size.height};
    for (const auto& [character, pen] : m_layout.placements)
        m_font->glyph(character).draw(renderer, state, corner + pen);
}

} // namespace engine
