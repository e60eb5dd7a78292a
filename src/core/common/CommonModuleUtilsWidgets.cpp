/*
 * Fits labels and texts into the boxes drawn for them, and holds a few small helpers for widgets
 * and the loading overlay. Labels are fitted by multiplying their current scale by a factor of at
 * most 1, texts by stepping their font size down. Nothing here enlarges, so a label shrunk for a
 * long string stays small until its caller resets the scale.
 */
#include "core/common/CommonModuleUtils.h"

#include "core/common/CommonLoadingLayer.h"
#include "engine/base/Log.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

#include <algorithm>

namespace zx::CommonModuleUtils {
namespace {

// The factor, 1 at the most, that brings a length within the room there is.
double shrinkFactor(double length, double room) {
    // A length of 300 in a room of 200 gives 2/3. A negative room counts as 0, and a length of 0
    // yields 1 before any division.
    return length > std::max(room, 0.0) ? std::max(room, 0.0) / length : 1;
}

bool fitsItsBox(const engine::Text& text) {
    return text.textSize().width <= text.width() && text.textSize().height <= text.height();
}

} // namespace

void autofitString(engine::Label* label, engine::Size box, double padding) {
    // The padding is taken off both sides. A label 400 wide at scale 0.5 measures 200; in a room
    // of 100 its scale becomes 0.25.
    label->setScale(label->scale() * shrinkFactor(label->width() * label->scaleX(), box.width - 2 * padding));
}

void autofitStringAndMaintainScale(engine::Node* label, engine::Size box) {
    // The tighter direction decides for both, so the proportions stay.
    const double factor = std::min(shrinkFactor(label->width() * label->scaleX(), box.width),
                                   shrinkFactor(label->height() * label->scaleY(), box.height));
    label->setScale(label->scale() * factor);
}

engine::Size getTextBounds(const engine::Node* label) {
    // A label named "Title" is measured against its sibling "TitleBounds".
    if (const engine::Node* bounds = label->parent() ? label->parent()->child(label->name() + "Bounds") : nullptr)
        return bounds->size();
    engine::log::error("The label \"{}\" has no bounds beside it", label->name());
    return label->boundingBox().size;
}

void autofitStringInBounds(engine::Label* label, double padding) {
    autofitString(label, getTextBounds(label), padding);
}

int autofitString(engine::Text* text) {
    constexpr double kSmallestFont = 1;
    // The floor of 1 ends the loop even for a text that can never fit.
    while (text->fontSize() > kSmallestFont && !fitsItsBox(*text))
        text->setFontSize(std::max(text->fontSize() - 1, kSmallestFont));
    return static_cast<int>(text->fontSize());
}

int autofitString(engine::Label* label) {
    autofitStringAndMaintainScale(label, getTextBounds(label));
    return static_cast<int>(label->scaleX());
}

void setTextBMFontHorizntalTextAlignment(engine::Label* label, engine::Align align) {
    label->setAlign(align);
}

void setTextBMFontVerticalTextAlignment(engine::Label* label, engine::VerticalAlign align) {
    using enum engine::VerticalAlign;
    label->setAnchor({label->anchor().x, align == Top ? 1 : align == Center ? 0.5 : 0});
}

void setEnabled(engine::Widget* widget, bool enabled, engine::Color disabledColor) {
    widget->setEnabled(enabled);
    widget->setColor(enabled ? engine::kWhite : disabledColor);
}

CommonLoadingLayer* getLoadingLayer() {
    constexpr engine::Color kMidnight{0, 2, 12, 180};
    return engine::create<CommonLoadingLayer>(kMidnight);
}

} // namespace zx::CommonModuleUtils
