#pragma once

#include "engine/animation/Timeline.h"
#include "engine/graph/Layer.h"
#include "engine/ui/Widget.h"

namespace zx {

// How a ModalLayer comes and goes. A section that the layout's timeline does not have is skipped.
struct ModalStyle {
    std::string appear = "appear";
    std::string idle = "idle";
    std::string disappear = "disappear";
    // Played as it first comes on stage.
    std::string sound;
    bool answersWhileAppearing = false;
};

// The base of every popup: a full-screen layout that keeps touches and the back key from what lies below.
// It appears when it is added to the stage, answers only while it idles, and closes once:
//     GiftPopup::GiftPopup(std::function<void()> onClaim) : ModalLayer("Gift.csb", {.sound = "fx-popup"}) {
//         ui::setText(this, "title", localized("Gift_title"));
//         onButton("claimButton", [this, onClaim] { close(onClaim); });
//         onCloseButton("closeButton", [this] { close(); });
//     }
class ModalLayer : public engine::Layer {
public:
    using Callback = std::function<void()>;

    bool isInteractive() const { return m_interactive; }
    bool isClosing() const { return m_closing; }

    // Closing. Only the first call counts; `onClosed` is called just before the popup leaves its parent.
    // After the style's disappear section.
    void close(Callback onClosed = {});
    // After another section.
    void closeWith(std::string_view section, Callback onClosed = {});
    void closeNow(Callback onClosed = {});

protected:
    // The popup is named after its file, less the extension.
    explicit ModalLayer(std::string_view layoutFile, ModalStyle style = {});

    engine::Node* layout() const { return m_layout; }
    engine::Timeline* timeline() const { return m_timeline; }

    // Wiring. Actions run only while the popup is interactive; each call returns the widget, never null.
    // With the button click.
    engine::Widget* onButton(std::string_view path, Callback action);
    // Without it.
    engine::Widget* onSilentButton(std::string_view path, Callback action);
    // With the click, and for the back key too.
    engine::Widget* onCloseButton(std::string_view path, Callback action);
    void onBackKey(Callback action) { m_onBackKey = std::move(action); }
    // For a back key that acts while the popup is not interactive too, closing included.
    void onBackKeyAlways(Callback action) {
        onBackKey(std::move(action));
        m_isBackKeyAlwaysOn = true;
    }

    // Turn it off while waiting for a video or the store. It stays off once the popup is closing.
    void setInteractive(bool interactive);
    // Plays the appear section, and then loops the idle one. Call it to bring the popup in once more.
    void appear();
    // Plays a section and then calls back; at once when the timeline has no such section.
    void playSection(std::string_view section, Callback onEnd);

    // For a popup with an exit of its own making: true for the first call only, which must lead to finishClosing.
    bool beginClosing();
    void finishClosing(const Callback& onClosed = {});

    void onEnter() override;

private:
    void answer(const Callback& action) const;

    ModalStyle m_style;
    engine::Node* m_layout;
    engine::Ref<engine::Timeline> m_timeline;
    // Lies over the popup's own widgets, and takes their touches while it is not interactive.
    engine::Node* m_shield;
    engine::Subscription m_shielding;
    Callback m_onBackKey;
    bool m_isBackKeyAlwaysOn = false;
    bool m_interactive = false;
    bool m_closing = false;
};

} // namespace zx
