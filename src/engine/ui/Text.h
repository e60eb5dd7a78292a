#pragma once

#include "engine/ui/Label.h"

namespace engine {

class Typeface;

// UTF-8 text in a TrueType face, anchored at its centre. With a box it wraps and aligns in that box, which is then
// its size; without one its size is its text's.
class Text : public Node {
public:
    Text();
    Text(std::string_view fontFile, double fontSize, std::string_view text);

    void setFont(std::string_view fontFile);
    double fontSize() const { return m_fontSize; }
    void setFontSize(double points);
    const std::string& text() const { return m_text; }
    void setText(std::string_view text);

    void setBox(Size box);
    void setAlign(Align align);
    void setVerticalAlign(VerticalAlign align);
    void setOutline(Color color, double width);
    void setShadow(Color color, Vec2 offset);

    // What the wrapped text really covers, which may exceed the box.
    Size textSize() const { return m_layout.size * m_fontSize; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    void layOut();
    Vec2 textCorner() const;
    void drawGlyphs(Renderer& renderer, const DrawState& state, Vec2 offset, double outlineWidth, Color color) const;

    Typeface* m_face = nullptr;
    double m_fontSize = 32;
    std::string m_text;
    Size m_box;
    Align m_align = Align::Left;
    VerticalAlign m_verticalAlign = VerticalAlign::Top;
    Color m_outlineColor = kTransparent;
    double m_outlineWidth = 0;
    Color m_shadowColor = kTransparent;
    Vec2 m_shadowOffset;
    // For a font size of 1.
    TextLayout m_layout;
};

} // namespace engine
