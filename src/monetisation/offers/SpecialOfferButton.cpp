/*
 * Shows the offer button as it is told to, with no schedule of its own. setUp() turns a change of
 * state into the Appeare or Fade animation, and a touch counts only between the end of the one and
 * the start of the other.
 */
#include "monetisation/offers/SpecialOfferButton.h"

#include "core/common/CommonModuleUtils.h"
#include "core/localization/LocalizationHandler.h"
#include "core/sound/SoundsHandler.h"
#include "engine/animation/Layout.h"

namespace zx {
namespace {

constexpr std::string_view kLayoutFile = "SpecialOfferButton.csb";

// Gives the button its layout, and that layout's size.
engine::Node* addLayout(engine::Node* button) {
    if (engine::Node* layout = engine::loadLayout(kLayoutFile)) {
        button->setSize(layout->size());
        button->addChild(layout);
    }
    return button;
}

} // namespace

// m_timeline is initialised first, and its argument adds the layout, so "offerButton" and "time"
// are there for the members after it.
SpecialOfferButton::SpecialOfferButton(std::function<void()> onPressed)
    : m_timeline(engine::runTimeline(addLayout(this), kLayoutFile)),
      m_button(ui::onClick(this, "offerButton", std::move(onPressed))),
      m_time(this, "time") {
    setName("SpecialOfferButton");
    setAnchor({0.5, 0.5});
    setVisible(false);
    m_button->setTouchEnabled(false);
    ui::setText(this, "title", localized("SPECIAL_OFFER/BUTTON/TITLE"));
}

void SpecialOfferButton::setUp(bool up) {
    // The manager repeats its state about once a second; without this check the animation and its
    // sound would start again each time.
    if (std::exchange(m_isUp, up) == up)
        return;
    if (up)
        playShowAnimation();
    else
        playHideAnimation();
}

void SpecialOfferButton::setTimeLeft(std::int64_t seconds) {
    m_time.setText(CommonModuleUtils::getFormattedTimeString(seconds));
}

void SpecialOfferButton::playShowAnimation() {
    SoundsHandler::playSfx("fx-popup");
    setVisible(true);
    m_timeline->playThen("Appeare", [this] {
        m_button->setTouchEnabled(true);
        m_timeline->play("Iddle", engine::Playback::Loop);
    });
}

void SpecialOfferButton::playHideAnimation() {
    // Touches stop at once, but the node stays visible until Fade has played out.
    m_button->setTouchEnabled(false);
    m_timeline->playThen("Fade", [this] { setVisible(false); });
}

} // namespace zx
