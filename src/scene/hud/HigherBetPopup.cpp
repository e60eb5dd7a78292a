/*
 * Builds a bubble that starts hidden, pops in on show and hides itself after ten seconds. The
 * caller picks the signs with setState and the number with setRubiesCount. Neither makes the
 * bubble appear, so a call to show is still needed.
 */
#include "scene/hud/HigherBetPopup.h"

#include "core/common/TextUtils.h"
#include "core/localization/LocalizationHandler.h"
#include "engine/actions/Actions.h"

namespace zx {

using namespace engine;

namespace {

constexpr double kDisplaySeconds = 10;
constexpr std::array<std::string_view, 2> kRewardNodes{"spinPlusRubies", "bonusPlusRubies"};

// One pulse takes 0.8 seconds, up to 1.2 and back to 1, and repeats without end.
void startScaleAnimaiton(Node* node) {
    node->runAction(act::forever(act::sequence({act::scaleTo(0.4, 1.2), act::scaleTo(0.4, 1)})));
}

} // namespace

HigherBetPopup::HigherBetPopup()
    : m_content(ui::addScreenLayout(this, "HigherBetPopup.csb")->require("content")),
      m_rubyValue(m_content, "rubyImage/rubyValue") {
    setName("HigherBetPopup");
    ui::setText(m_content, "higherBetText", localized("TEXT_HIGHER_BET"));
    ui::setText(m_content, "moreRubiesText", localized("TEXT_MORE_RUBIES"));
    ui::setText(m_content, "spinLabel/text", localized("TEXT_SPIN_BUTTON"));
    ui::setText(m_content, "bonusLabel/text", localized("TEXT_BONUS"));
    for (const std::string_view name : kRewardNodes)
        startScaleAnimaiton(m_content->require(name));
    setState(HigherBetPopupState::Raised);
    hide();
}

void HigherBetPopup::show() {
    // Only a hidden bubble grows in from 0.3 of its size. One already on screen keeps its scale,
    // so repeated bet changes do not make it jump.
    if (!isVisible()) {
        m_content->setScale(0.3);
        m_content->runAction(act::scaleTo(0.25, 1, Easing::BackOut));
    }
    setVisible(true);
    timers().once("hide", kDisplaySeconds, [this] { hide(); });
}

void HigherBetPopup::hide() {
    setVisible(false);
}

void HigherBetPopup::setState(HigherBetPopupState state) {
    for (const std::string_view name : kRewardNodes) {
        // Both reward nodes need a plusSign and a minusSign, and the state leaves just one of the
        // two visible in each.
        ui::setVisible(m_content->require(name), "plusSign", state == HigherBetPopupState::Raised);
        ui::setVisible(m_content->require(name), "minusSign", state == HigherBetPopupState::Lowered);
    }
}

void HigherBetPopup::setRubiesCount(float value) {
    m_rubyValue.setText(TextUtils::formatWithCommas(value, 0));
}

} // namespace zx
