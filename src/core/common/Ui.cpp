/*
 * Finds nodes of a layout by path, then fills them with text, shows or hides them, or gives them a
 * click action. Both forms of setText and FittedLabel end in fill, which sets a label's text,
 * shrinks it into its bounds node and hides that node. The two functions that add layouts hand
 * back a node already in the parent, even when loading failed.
 */
#include "core/common/Ui.h"

#include "core/common/CommonModuleUtils.h"
#include "core/sound/SoundsHandler.h"
#include "engine/animation/Layout.h"
#include "engine/graph/Layer.h"
#include "engine/ui/Text.h"

namespace zx::ui {
namespace {

engine::Node* boundsOf(const engine::Node& label) {
    const engine::Node* parent = label.parent();
    if (!parent)
        return nullptr;
    engine::Node* bounds = parent->child(label.name() + "Bounds");
    return bounds ? bounds : parent->child(label.name() + "_bounds");
}

// With null bounds the text is set and the label keeps its scale.
void fill(engine::Label& label, std::string_view text, engine::Node* bounds) {
    label.setText(text);
    if (!bounds)
        return;
    // The text must already be set, since the fit depends on how large it is.
    CommonModuleUtils::autofitStringAndMaintainScale(&label, bounds->boundingBox().size);
    bounds->setVisible(false);
}

} // namespace

void setText(engine::Node* root, std::string_view path, std::string_view text) {
    // A miss is normal here, as the node may be a label, so this uses find; require comes after,
    // when nothing else is left to try.
    if (auto* trueType = root->find<engine::Text>(path)) {
        trueType->setText(text);
        CommonModuleUtils::autofitString(trueType);
        return;
    }
    engine::Label& label = *root->require<engine::Label>(path);
    fill(label, text, boundsOf(label));
}

void setText(engine::Node* root, std::string_view path, std::string_view text, std::string_view boundsName) {
    engine::Label& label = *root->require<engine::Label>(path);
    fill(label, text, label.parent()->require(boundsName));
}

void setVisible(engine::Node* root, std::string_view path, bool visible) {
    root->require(path)->setVisible(visible);
}

engine::Widget* onClick(engine::Node* root, std::string_view path, std::function<void()> action) {
    auto* widget = root->require<engine::Widget>(path);
    widget->setTouchEnabled(true);
    // The widget keeps the action, so whatever that captures must live as long as the widget can
    // be clicked.
    widget->setClickCallback([action = std::move(action)] {
        SoundsHandler::playButtonClickSfx();
        action();
    });
    return widget;
}

engine::Node* addScreenLayout(engine::Node* parent, std::string_view file) {
    engine::Node* layout = engine::loadScreenLayout(file);
    if (!layout)
        return parent->add<engine::Layer>();
    parent->addChild(layout);
    return layout;
}

engine::Node* addLayout(engine::Node* parent, std::string_view file) {
    engine::Node* layout = engine::loadLayout(file);
    if (!layout)
        return parent->add<engine::Node>();
    parent->addChild(layout);
    return layout;
}

// The scale is read once, here, so construct this before anything has shrunk the label.
FittedLabel::FittedLabel(engine::Node* root, std::string_view path)
    : m_label(root->require<engine::Label>(path)), m_fullScale(m_label->scale()) {}

void FittedLabel::setText(std::string_view text) {
    // Without going back to the full scale, a short text that follows a long one would keep the
    // long one's small size.
    m_label->setScale(m_fullScale);
    fill(*m_label, text, boundsOf(*m_label));
}

} // namespace zx::ui
