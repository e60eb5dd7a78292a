#pragma once

#include "engine/graph/Node.h"

namespace engine {

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Center, Bottom };

// UTF-8 text in a bitmap font, anchored at its centre. Its size is its text's, right straight after a change.
class Label : public Node {
public:
    Label();
    Label(std::string_view fontFile, std::string_view text);

    void setFont(std::string_view fontFile);
    const std::string& text() const;
    void setText(std::string_view text);
    void setAlign(Align align);
    // Breaks lines between words at this width, before scaling; 0 breaks only at "\n".
    void setWrapWidth(double width);
};

} // namespace engine
