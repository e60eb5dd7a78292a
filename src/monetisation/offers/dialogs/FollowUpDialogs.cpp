/*
 * Builds the dialogs that come after an offer's own, or that end a visit. The success dialog has
 * its own layout and runs its own closing, while the other three give NormalPopup their texts and
 * a picture. Those three turn the popup's answer into a bool for the caller, and what true means
 * differs from one to the next.
 */
#include "monetisation/offers/dialogs/FollowUpDialogs.h"

#include "core/common/CommonModuleUtils.h"
#include "core/common/Ui.h"
#include "core/localization/LocalizationHandler.h"
#include "moduleinapppurchase/cpp/PurchaseShopHandler.h"

namespace zx {

namespace {

// Named once, because the layer's settings and the closing below must play the same section.
constexpr std::string_view kSuccessDisappear = "animation_disappear";

} // namespace

SpecialOfferSuccessDialog::SpecialOfferSuccessDialog(const SpecialOfferDataModel& offer, Callback onDone)
    : ModalLayer("SuccessPopup.csb", {.appear = "animation_appear",
                                      .idle = "animation_iddle",
                                      .disappear = std::string(kSuccessDisappear),
                                      .sound = "fx-popup",
                                      .answersWhileAppearing = true}) {
    engine::Node* popup = require("center/popup_node");
    ui::setText(popup, "title", localized("SPECIAL_OFFER/SUCCESS/TITLE"));
    ui::setText(popup, "Desc_1", localized("SPECIAL_OFFER/SUCCESS/PROMPT_1"));
    ui::setText(popup, "Desc_2", localized("SPECIAL_OFFER/SUCCESS/PROMPT_2"));
    ui::setText(popup, "Timer_node/Timer", CommonModuleUtils::getFormattedTimeString(offer.getDuration()));
    ui::setText(popup, "okButton/txtOk", localized("SPECIAL_OFFER/SUCCESS/OK"));
    // With a timer, Desc_1 and the time are shown; without one, Desc_2 alone. All three are set
    // each time, so the choice does not rest on how the layout was saved.
    ui::setVisible(popup, "Desc_1", offer.hasTimer);
    ui::setVisible(popup, "Timer_node", offer.hasTimer);
    ui::setVisible(popup, "Desc_2", !offer.hasTimer);

    // Each call plays the disappearance from its start, and only its end closes the dialog, once.
    const auto hideDialog = [this, onDone = std::move(onDone)] {
        beginClosing();
        // Copies onDone rather than moving it: both buttons and the back key use this closure, and
        // it can run again before the section has ended.
        playSection(kSuccessDisappear, [this, onDone] { finishClosing(onDone); });
    };
    onButton("okButton", hideDialog);
    onButton("closeButton", hideDialog);
    // Whether or not the buttons answer, and without their click.
    onBackKeyAlways(hideDialog);
}

SpecialOfferMissOutDialog::SpecialOfferMissOutDialog(std::function<void(bool)> onAnswer)
    : NormalPopup({.title = localized("SPECIAL_OFFER/MISSOUT/TITLE"),
                   .message = localized("SPECIAL_OFFER/MISSOUT/DESC"),
                   .positive = localized("SPECIAL_OFFER/MISSOUT/NO"),
                   .negative = localized("SPECIAL_OFFER/MISSOUT/OK")}) {
    setName("SpecialOfferMissOutDialog");
    setPicture(DialogPicture::Clock);
    // Only Ok means staying. Any other answer counts as leaving the offer.
    setAnswerCallback([onAnswer = std::move(onAnswer)](DialogAnswer answer) { onAnswer(answer == DialogAnswer::Ok); });
}

SpecialOfferLowGemsDialog::SpecialOfferLowGemsDialog(std::shared_ptr<ISpecialOfferEngineDelegate> wallet,
                                                     std::function<void(bool)> onAnswer)
    : NormalPopup({.title = localized("SPECIAL_OFFER/LOW_GEMS/TITLE"),
                   .message = localized("SPECIAL_OFFER/LOW_GEMS/DESC"),
                   .neutral = localized("SPECIAL_OFFER/LOW_GEMS/OK")}) {
    setName("SpecialOfferLowGemsDialog");
    setPicture(DialogPicture::Gems);
    // The shop outlives this dialog.
    const auto onShopClosed = [wallet = std::move(wallet), onAnswer](Currency currency, std::int64_t amount) {
        // Credited before the answer, because the answer brings the offer back. With 30 gems, a
        // price of 50 and 100 gems bought, the next press finds 130 and can pay.
        wallet->addReward(currency, amount);
        onAnswer(true);
    };
    // The shop's callback already has its own copy of onAnswer, so the original can be moved here.
    // One of the two paths answers: true once the shop has closed, false at once.
    setAnswerCallback([this, onShopClosed, onAnswer = std::move(onAnswer)](DialogAnswer answer) {
        // The shop gets this dialog's parent as its host, so it does not go when the dialog does.
        if (answer == DialogAnswer::Ok)
            PurchaseShopHandler::showPurchaseShopUI(parent(), onShopClosed, eShopType::Gems);
        else
            onAnswer(false);
    });
}

SpecialOfferEndOnExitDialog::SpecialOfferEndOnExitDialog(std::function<void(bool)> onAnswer)
    : NormalPopup({.title = localized("SPECIAL_OFFER/ON_EXIT_GAME/TITLE"),
                   .message = localized("SPECIAL_OFFER/ON_EXIT_GAME/DESC"),
                   .positive = localized("SPECIAL_OFFER/ON_EXIT_GAME/NO"),
                   .negative = localized("SPECIAL_OFFER/ON_EXIT_GAME/OK")}) {
    setName("SpecialOfferEndOnExitDialog");
    setPicture(DialogPicture::Clock);
    // Tests for Cancel, where the miss-out dialog tests for Ok. An answer that is neither
    // therefore keeps the player here.
    setAnswerCallback(
        [onAnswer = std::move(onAnswer)](DialogAnswer answer) { onAnswer(answer == DialogAnswer::Cancel); });
}

} // namespace zx
