/*
 * Builds the two login popups, the offer and the welcome, and reports their closing through
 * callbacks. Each picks its layout and texts by whether a reward is on offer. The welcome without
 * a reward closes directly, while the one with a reward first sends coins flying and calls back
 * only after the flight.
 */
#include "core/social/FacebookPopups.h"

#include "core/common/IconFlyAnimationEvent.h"
#include "core/common/TextUtils.h"
#include "core/common/Ui.h"
#include "core/localization/LocalizationHandler.h"

namespace zx {
namespace {

constexpr double kFlightSeconds = 1.0;

void setTexts(engine::Node* popup, std::string_view titleKey, std::string_view messageKey) {
    ui::setText(popup, "bg_sprite/top_title_bg/top_title", localized(titleKey));
    ui::setText(popup, "bg_sprite/message_label", localized(messageKey));
}

void setReward(engine::Node* popup, int reward) {
    ui::setText(popup, "coins_text_bg/coins_label", TextUtils::formatWithCommas(reward));
}

} // namespace

FBLoginUI* FBLoginUI::create(ResultCallback onResult, bool incentivised, int reward) {
    return engine::create<FBLoginUI>(std::move(onResult), incentivised, reward);
}

FBLoginUI::FBLoginUI(ResultCallback onResult, bool incentivised, int reward)
    : ModalLayer(incentivised ? "FBLoginUIIncentivised.csb" : "FBLoginUINonIncentivised.csb",
                 {.answersWhileAppearing = true}),
      m_onResult(std::move(onResult)) {
    // Only the layout with a reward gets an amount, so the reward argument is ignored otherwise.
    setTexts(this, "FACEBOOK/LOGIN_SUCCESS/TITLE", incentivised ? "FACEBOOK/LOGIN/MESSAGE2" : "FACEBOOK/LOGIN/MESSAGE");
    if (incentivised)
        setReward(this, reward);
    ui::setText(this, "connect_button_label", localized("FACEBOOK/LOGIN/CONNECT"));
    onButton("connect_button", [this] { connectWithFB(); });
    onCloseButton("close_button", [this] { closePopup(); });
}

// Both buttons end here, and the callback is used up by its first call, so the player's choice is
// reported once.
void FBLoginUI::closeWithResult(bool connect) {
    closeNow([this, connect] { engine::invokeOnce(m_onResult, connect); });
}

FBLoginSuccessUI* FBLoginSuccessUI::create(Callback onClosed, bool incentivised, int reward) {
    return engine::create<FBLoginSuccessUI>(std::move(onClosed), incentivised, reward);
}

FBLoginSuccessUI::FBLoginSuccessUI(Callback onClosed, bool incentivised, int reward)
    : ModalLayer(incentivised ? "FBLoginSuccessUIIncentivised.csb" : "FBLoginSuccessUINonIncentivised.csb",
                 {.answersWhileAppearing = true}),
      m_onClosed(std::move(onClosed)),
      m_incentivised(incentivised) {
    setTexts(this, "FACEBOOK/LOGIN_SUCCESS/TITLE2",
             incentivised ? "FACEBOOK/LOGIN_SUCCESS/MESSAGE" : "FACEBOOK/LOGIN_SUCCESS/MESSAGE2");
    if (incentivised) {
        setReward(this, reward);
        ui::setText(this, "collect_button_label", localized("FACEBOOK/LOGIN_SUCCESS/COLLECT"));
    } else {
        ui::setText(this, "go_back_button_label", localized("FACEBOOK/LOGIN_SUCCESS/GOBACK"));
    }
    // The button is kept because the coins start from its position, even when the player leaves by
    // the close button.
    m_mainButton = onButton(incentivised ? "collect_button" : "go_back_button", [this] { closePopup(); });
    onCloseButton("close_button", [this] { closePopup(); });
}

// beginClosing() guards the reward path, so the coins are launched only if it agrees to start the
// closing.
void FBLoginSuccessUI::closePopup() {
    if (!m_incentivised)
        closeNow(m_onClosed);
    else if (beginClosing())
        collectReward();
}

void FBLoginSuccessUI::collectReward() {
    IconFlyAnimationEvent(Currency::Coins, m_mainButton->worldPosition()).dispatch();
    // The dialog clears the view while the coins are in the air.
    timeline()->play("disappear");
    // The callback waits for the flight to end. In the login flow it is what pays the credits, so
    // they arrive about one second after the coins set off.
    timers().after(kFlightSeconds, [this] { finishClosing(m_onClosed); });
}

} // namespace zx
