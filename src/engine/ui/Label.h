#pragma once

#include "engine/graph/Node.h"
#include "engine/text/TextLayout.h"

namespace engine {

class BitmapFont;

// UTF-8 text in a bitmap font, anchored at its centre. Its size is its text's, right straight after a change.
class Label : public Node {
public:
    Label();
    Label(std::string_view fontFile, std::string_view text);

    const std::string& fontFile() const { return m_fontFile; }
    void setFont(std::string_view fontFile);
    const std::string& text() const { return m_text; }
    void setText(std::string_view text);
    void setAlign(Align align);
    // Breaks lines between words at this width, before scaling; 0 breaks only at "\n".
    void setWrapWidth(double width);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    void layOut();

    std::string m_fontFile;
    std::shared_ptr<const BitmapFont> m_font;
    std::string m_text;
    Align m_align = Align::Left;
    double m_wrapWidth = 0;
    TextLayout m_layout;
};

} // namespace engine
