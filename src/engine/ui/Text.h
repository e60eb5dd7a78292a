#pragma once

#include "engine/ui/Label.h"

namespace engine {

// UTF-8 text in a TrueType face, anchored at its centre. With a box it wraps and aligns in that box, which is then
// its size; without one its size is its text's.
class Text : public Node {
public:
    Text();
    Text(std::string_view fontFile, double fontSize, std::string_view text);

    void setFont(std::string_view fontFile);
    double fontSize() const;
    void setFontSize(double points);
    const std::string& text() const;
    void setText(std::string_view text);

    void setBox(Size box);
    void setAlign(Align align);
    void setVerticalAlign(VerticalAlign align);
    void setOutline(Color color, double width);
    void setShadow(Color color, Vec2 offset);

    // What the wrapped text really covers, which may exceed the box.
    Size textSize() const;
};

} // namespace engine
