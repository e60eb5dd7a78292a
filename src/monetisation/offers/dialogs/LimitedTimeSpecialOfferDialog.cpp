/*
 * Sells an offer for a video, for gems or as a store item, by the method that is current when the
 * dialog is built. The purchase button leads to one handler, and each way out of the dialog ends
 * in hide with a response code. There the code decides: start the offer, put up a follow-up
 * dialog, or report and leave. During a follow-up the dialog stays on its host out of sight, and
 * either reshow brings it back or the base class's hide ends it.
 */
#include "monetisation/offers/dialogs/LimitedTimeSpecialOfferDialog.h"

#include "core/common/CommonModuleUtils.h"
#include "core/common/TextUtils.h"
#include "core/common/Ui.h"
#include "core/localization/LocalizationHandler.h"
#include "core/sound/SoundsHandler.h"
#include "moduleinapppurchase/cpp/PurchaseShopHandler.h"
#include "moduleinapppurchase/cpp/ShopUI.h"
#include "monetisation/offers/dialogs/FollowUpDialogs.h"

namespace zx {

using engine::whileAlive;

namespace {

// What the store is told that the offer gives: its multiplier for the method that the dialog sells it by.
PurchaseGrants offerGrants(const SpecialOfferDataModel& offer) {
    return {{"offer", offer.typeName}, {"multiplier", offer.values.multiplier}};
}

} // namespace

LimitedTimeSpecialOfferDialog::LimitedTimeSpecialOfferDialog(std::string_view layoutFile,
                                                             const SpecialOfferDataModel& offer,
                                                             OfferDialogContext context)
    : AbstractSpecialOfferDialog(layoutFile, offer, std::move(context)) {
    initPurchaseButton();
}

void LimitedTimeSpecialOfferDialog::showDialog(engine::Node* host) {
    AbstractSpecialOfferDialog::showDialog(host);
    SoundsHandler::playSfx("fx-popup");
}

std::string LimitedTimeSpecialOfferDialog::getMultiplierText() const {
    return "x" + TextUtils::formatWithCommas(m_offer.values.multiplier);
}

std::string LimitedTimeSpecialOfferDialog::getDurationText() const {
    return CommonModuleUtils::getFormattedTimeString(m_offer.getDuration());
}

void LimitedTimeSpecialOfferDialog::initPurchaseButton() {
    // One button serves all the methods: it gets the handler, and the content node of the chosen
    // method is made visible in it.
    const auto ask = [this](std::string_view content, std::string_view label, std::string_view price, Callback pay) {
        engine::Node* shown = onButton("purchaseButton", std::move(pay))->require(content);
        shown->setVisible(true);
        ui::setText(shown, label, price);
    };
    switch (m_offer.activationMethod) {
    case SpecialOfferActivationMethod::VideoAd:
        return ask("watchVideoContent", "watchVideo", localized("SPECIAL_OFFER/WATCH_VIDEO"),
                   [this] { onWatchVideoButton(); });
    case SpecialOfferActivationMethod::SecondaryCurrency:
        return ask("gemsCollectContent", "GemCount", TextUtils::formatWithCommas(m_offer.gemsPrice),
                   [this] { onSecondaryCurrencyButton(); });
    case SpecialOfferActivationMethod::IAP:
        return ask("IAPContent", "priceText", PurchaseShopHandler::getShopItemPriceByObjectId(m_offer.iapItemObjectId),
                   [this] { onIAPButton(); });
    // The button gets neither a handler nor content here, which leaves closing the dialog.
    case SpecialOfferActivationMethod::None: return;
    }
}

// Out of sight, the dialog would still take every touch: a video that does not report in time ends it.
void LimitedTimeSpecialOfferDialog::onWatchVideoButton() {
    // Once the video is up, the dialog is already out of sight, so both callbacks go straight to
    // hide. When none can be shown, it is still visible and has to play its disappearance first.
    if (m_ad.show(
            AdKind::Video, this, [this] { hide(OfferResponseCode::Activated); },
            [this] { hide(OfferResponseCode::VideoUnavailable); }))
        stepAside();
    else
        hideDialog(OfferResponseCode::VideoUnavailable);
}

void LimitedTimeSpecialOfferDialog::onSecondaryCurrencyButton() {
    // Only a check; the gems are taken in activate, after the disappearance. The exact price is
    // enough: at a price of 50, 50 gems pay, and 49 lead to the low-gems dialog.
    const bool canPay = m_context.wallet->getGemsAmount() >= m_offer.gemsPrice;
    hideDialog(canPay ? OfferResponseCode::Activated : OfferResponseCode::NotEnoughGems);
}

void LimitedTimeSpecialOfferDialog::onIAPButton() {
    setInteractive(false);
    // Put up before the purchase starts, so that even an immediate answer finds a wait to end.
    m_storeWait.show(this, {.onGiveUp = [this] { onStoreGivenUp(); }});
    m_purchase.start(m_offer.iapItemObjectId, offerGrants(m_offer),
                     [this](ShopPurchase::Result result) { onPurchaseEnded(result); });
}

void LimitedTimeSpecialOfferDialog::onPurchaseEnded(ShopPurchase::Result result) {
    m_storeWait.end();
    if (result == ShopPurchase::Result::Bought)
        return hideDialog(OfferResponseCode::Activated);
    // The offer stays open for another try. Only a failure brings an alert; a purchase that ended
    // otherwise without being bought passes silently.
    setInteractive(true);
    if (result == ShopPurchase::Result::Failed)
        parent()->addChild(createPurchaseAlert("Description_reconnect"));
}

// What the store answers later stays pending, and the lobby offers it again.
void LimitedTimeSpecialOfferDialog::onStoreGivenUp() {
    // Stopped before the buttons answer again, so that a new press does not meet the old purchase.
    m_purchase.stop();
    setInteractive(true);
    parent()->addChild(createPurchaseAlert("Description_slow"));
}

// Follow-ups are added to the parent, as this layout is hidden. After the low-gems dialog the
// offer returns whether or not the player went shopping. whileAlive ties the answers to this
// dialog, which can go with its host while a follow-up is up.
void LimitedTimeSpecialOfferDialog::hide(OfferResponseCode code) {
    if (code == OfferResponseCode::Activated)
        activate();
    else if (code == OfferResponseCode::NotEnoughGems)
        parent()->add<SpecialOfferLowGemsDialog>(m_context.wallet, whileAlive(this, [this](bool) { reshow(); }));
    else if (code == OfferResponseCode::ClosedByPlayer && m_context.confirmsOnClose)
        confirmClosing();
    else
        AbstractSpecialOfferDialog::hide(code);
}

void LimitedTimeSpecialOfferDialog::confirmClosing() {
    // The refusal calls the base class's hide by name. This class's own would see ClosedByPlayer
    // again and ask the same question once more.
    parent()->add<SpecialOfferMissOutDialog>(whileAlive(this, [this](bool stays) {
        if (stays)
            reshow();
        else
            AbstractSpecialOfferDialog::hide(OfferResponseCode::ClosedByPlayer);
    }));
}

// The price is booked in the step that starts the offer, so that no interruption can part the two.
void LimitedTimeSpecialOfferDialog::activate() {
    // Only gems are still owed at this point: the video has been watched, or the store has been
    // paid.
    if (m_offer.activationMethod == SpecialOfferActivationMethod::SecondaryCurrency)
        m_context.wallet->addGems(-m_offer.gemsPrice, true, true);
    engine::invokeCopy(m_context.onActivation);
    // Follows the activation, so that a paid purchase is not used up before its offer has begun.
    m_purchase.consume();
    // The offer is already running while this dialog is up, but the result is reported only when
    // it closes.
    parent()->add<SpecialOfferSuccessDialog>(
        m_offer, whileAlive(this, [this] { AbstractSpecialOfferDialog::hide(OfferResponseCode::Activated); }));
}

// The button keeps the handler and price that the constructor gave it; nothing is built anew.
void LimitedTimeSpecialOfferDialog::reshow() {
    layout()->setVisible(true);
    appear();
    SoundsHandler::playSfx("fx-popup");
}

} // namespace zx
