#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"

#include <functional>
#include <string_view>

// The short way to fill and wire a layout. Paths are as for Node::find, and a missing node is one logged error:
//     ui::setText(layout, "title", localized("Shop_title"));
//     ui::onClick(layout, "buyButton", [this] { buy(); });
namespace zx::ui {

// Sets a bitmap-font label or a TrueType text, and shrinks it to fit: a label into its sibling "<name>Bounds" or
// "<name>_bounds" if it has one, a text into its own box.
void setText(engine::Node* root, std::string_view path, std::string_view text);
// The same, for a label whose bounds are a sibling with some other name.
void setText(engine::Node* root, std::string_view path, std::string_view text, std::string_view boundsName);

void setVisible(engine::Node* root, std::string_view path, bool visible);

// Makes the widget play the button click and then act. Returns the widget, never null.
engine::Widget* onClick(engine::Node* root, std::string_view path, std::function<void()> action);

// Adds the layout, at the visible size, to `parent` and returns it. A broken file gives an empty node, never null.
engine::Node* addScreenLayout(engine::Node* parent, std::string_view file);
// The same, at the size that the file gives it.
engine::Node* addLayout(engine::Node* parent, std::string_view file);

// A label whose text keeps changing. It is always as large as its bounds allow, up to its size in the layout.
class FittedLabel {
public:
    FittedLabel(engine::Node* root, std::string_view path);

    void setText(std::string_view text);
    engine::Label* label() const { return m_label; }

private:
    engine::Ref<engine::Label> m_label;
    engine::Vec2 m_fullScale;
};

} // namespace zx::ui
