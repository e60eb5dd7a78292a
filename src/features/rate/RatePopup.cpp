/*
 * Runs one rate prompt from its first dialog to a single answer for the caller. Without the coin
 * offer, OK leads from the question through a thank-you to the store page, and cancel leads to a
 * feedback mail. With it, one offer leads to the store page and then to a popup for collecting the
 * coins. The button handlers branch on m_step, which show sets for each dialog, and each path ends
 * in ratePopupClosed.
 */
#include "features/rate/RatePopup.h"

#include "core/analytics/AnalyticsHandler.h"
#include "core/common/CommonLoadingLayer.h"
#include "core/common/TextUtils.h"
#include "core/common/Ui.h"
#include "core/localization/LocalizationHandler.h"
#include "core/popups/CollectPopup.h"
#include "core/popups/NormalPopup.h"
#include "core/popups/TemplatePopup.h"
#include "core/sound/SoundsHandler.h"
#include "engine/bridge/Bridge.h"
#include "features/rate/RateUtils.h"

namespace zx {

using namespace engine;

namespace {

// Time for the store page or the mail to cover the game.
constexpr double kHandOverSeconds = 1;
constexpr Color kHandOverShade{0, 2, 12, 180};
constexpr int kRewardOfferZ = 100;
constexpr int kMostStars = 5;

NormalPopup* createFollowUp(std::string_view titleKey, std::string_view messageKey, std::string_view buttonKey) {
    return NormalPopup::createSingleButtonPopup(localized(titleKey), localized(messageKey), localized(buttonKey), true);
}

} // namespace

std::shared_ptr<RatePopup> RatePopup::create(const RateData& data, Node* parent, RateCallback callback) {
    // The dialogs take shared_from_this, which works only once a shared_ptr owns the object, so
    // the first one is shown here and not in the constructor.
    auto prompt = std::make_shared<RatePopup>(data, parent, std::move(callback));
    if (data.blackhat) {
        prompt->showRewardOffer();
    } else {
        prompt->show(Step::Question,
                     NormalPopup::createDoubleButtonPopup(localized("rate_title"), localized("rate_desc"),
                                                          localized("rate_yes_text"), localized("rate_no_text"), true));
    }
    return prompt;
}

RatePopup::RatePopup(const RateData& data, Node* parent, RateCallback callback)
    : m_data(data), m_parent(parent), m_callback(std::move(callback)) {}

void RatePopup::show(Step step, NormalPopup* dialog) {
    // The step has to match the dialog on screen, since the handlers get no other sign of which
    // one was answered.
    m_step = step;
    dialog->setPicture(step == Step::Feedback ? DialogPicture::Mail : DialogPicture::Heart);
    if (step != Step::Feedback)
        ui::addScreenLayout(dialog, "RateStars.csb");
    dialog->setDelegate(shared_from_this());
    m_parent->addChild(dialog);
}

void RatePopup::onOkButtonPressed(Node*) {
    SoundsHandler::playButtonClickSfx();
    switch (m_step) {
    case Step::Question:
        return show(Step::ThankYou,
                    createFollowUp("rate_yespopup_title", "rate_yespopup_desc", "rate_yespopup_feedback_text"));
    case Step::ThankYou: return rate();
    case Step::Feedback: return sendFeedback();
    }
}

void RatePopup::onCancelButtonPressed(Node*) {
    SoundsHandler::playButtonClickSfx();
    // Declining the question is not yet an end: it asks for feedback instead. Cancelling a later
    // step answers the caller with Closed.
    if (m_step == Step::Question)
        show(Step::Feedback, createFollowUp("rate_nopopup_title", "rate_nopopup_desc", "rate_feedback_text"));
    else
        ratePopupClosed();
}

void RatePopup::onCloseButtonPressed(Node*) {
    SoundsHandler::playButtonClickSfx();
    // Closing a dialog starts the waiting period anew, so the next prompt is due DaysWait days
    // from now.
    RateUtils::setRateTime();
    ratePopupClosed();
}

void RatePopup::showRewardOffer() {
    // The captured self is what keeps this object alive while the offer is open, as no delegate is
    // set on that popup.
    const auto onButton = [self = shared_from_this()](LimitedTimePopupButtonType button) {
        if (button == LimitedTimePopupButtonType::Action)
            self->rate();
        else
            self->ratePopupClosed();
    };
    auto* offer = TemplatePopup::createLimitedTimePopup(
        localized("RATE_MODULE/BLACKHAT_RATE_POPUP/TITLE"), localized("RATE_MODULE/BLACKHAT_RATE_POPUP/DESC"),
        localized("RATE_MODULE/BLACKHAT_RATE_POPUP/COINS", TextUtils::formatWithCommas(m_data.blackhatReward)),
        localized("RATE_MODULE/BLACKHAT_RATE_POPUP/RATE"), onButton);
    m_parent->addChild(offer, kRewardOfferZ);
}

void RatePopup::rate() {
    // The Ref keeps the shade valid for the timer even if the parent has dropped it by then.
    const Ref<CommonLoadingLayer> shade = m_parent->add<CommonLoadingLayer>(kHandOverShade);
    shade->setConsumeBackKey(true);
    // This stores the game as rated as soon as the store page is asked for. Nothing comes back
    // about what the player did there, so the steps after the pause depend on the blackhat setting
    // alone.
    RateUtils::performRateAction();
    m_timers.after(kHandOverSeconds, [self = shared_from_this(), shade] {
        shade->removeFromParent();
        if (self->m_data.blackhat)
            self->showReward();
        else
            self->ratePopupClosed();
    });
}

void RatePopup::sendFeedback() {
    bridge().send("ndk-receiver-rate-module", "sendFeedbackByMail");
    // Unlike rate(), this leaves the game unrated, so a later run may ask again.
    m_timers.after(kHandOverSeconds, [self = shared_from_this()] { self->ratePopupClosed(); });
}

void RatePopup::showReward() {
    // With no coins to show, or no scene to show them in, the popup is skipped, but the caller
    // still gets RatedForReward and the amount. A reward of 500 thus reaches the callback as 500
    // with or without the popup.
    if (m_data.blackhatReward <= 0 || !m_parent || !m_parent->isOnStage())
        return finishWithReward();
    m_parent->addChild(CollectPopup::create({.title = localized("RATE_MODULE/COLLECT_POPUP/TITLE"),
                                             .message = localized("RATE_MODULE/COLLECT_POPUP/DESC"),
                                             .amount = m_data.blackhatReward},
                                            [self = shared_from_this()](auto...) { self->finishWithReward(); }));
}

void RatePopup::finishWithReward() {
    // Only the path with the coin offer posts this event; a plain rating ends in ratePopupClosed
    // directly.
    AnalyticsHandler::postBusinessEvent({{"event_name", "rate"}, {"max_rating_value", kMostStars}, {"content_id", ""}},
                                        true);
    ratePopupClosed(RatePopupCloseType::RatedForReward, m_data.blackhatReward);
}

void RatePopup::ratePopupClosed(RatePopupCloseType type, std::int64_t amount) {
    // The defaults are Closed and 0, so a caller that credits the amount adds nothing unless the
    // reward path was taken.
    invokeOnce(m_callback, type, amount);
}

} // namespace zx
