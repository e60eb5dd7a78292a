/*
 * Carries a shop popup through a purchase, from the tap on a pack to the report to its owner.
 * purchaseItem blocks the popup, shows the spinner and registers as the store's listener. Success,
 * failure, cancelling and giving up all go through purchaseFinished, which undoes this. After a
 * success the popup hides and waits for the collect popup; otherwise it stays open for another
 * try. Both collecting and closePopup end in closePurchasePopup.
 */
#include "moduleinapppurchase/cpp/ShopUI.h"

#include "core/analytics/AnalyticsHandler.h"
#include "core/common/AppEvents.h"
#include "core/localization/LocalizationHandler.h"
#include "core/popups/NormalPopup.h"
#include "moduleinapppurchase/cpp/PurchaseShopHandler.h"

namespace zx {
namespace {

PurchaseShopHandler& shop() {
    return *PurchaseShopHandler::getInstance();
}

// Sets the flag over whatever style the derived class passed, and leaves the rest of that style as
// it is.
ModalStyle answeringAtOnce(ModalStyle style) {
    style.answersWhileAppearing = true;
    return style;
}

void postItemEvent(std::string_view name, const ShopItemModel& item) {
    AnalyticsHandler::postBusinessEvent({{"event_name", name},
                                         {"amount", priceInCents(item.m_price)},
                                         {"content_id", item.m_productId},
                                         {"currency", item.m_currencyCode}},
                                        /*sendNow=*/true);
}

} // namespace

NormalPopup* createPurchaseAlert(std::string_view messageKey) {
    auto* alert = NormalPopup::createSingleButtonPopup(localized("Purchase_Alert"), localized(messageKey),
                                                       localized("Ok_button_text"), /*cancelable=*/true);
    alert->setPicture(DialogPicture::Cart);
    return alert;
}

ShopUI::ShopUI(std::string_view layoutFile, RewardCallback onDone, ModalStyle style)
    : ModalLayer(layoutFile, answeringAtOnce(std::move(style))), m_callback(std::move(onDone)) {
    setVisible(false);
}

ShopUI::~ShopUI() {
    // Covers a popup that is destroyed during a purchase, while it is still registered as the
    // listener.
    shop().stopListening(*this);
}

void ShopUI::reveal() {
    setVisible(true);
    appear();
}

void ShopUI::postContentView(const ShopItemModel& item) {
    postItemEvent("content_view", item);
}

void ShopUI::purchaseItem(const ShopItemModel& item) {
    // Taps are ignored while a purchase is running, so m_purchaseItem cannot change under it.
    if (!isInteractive())
        return;
    postItemEvent("initiated_checkout", item);
    // A copy, since onSuccess needs the item long after the caller's reference may have gone.
    m_purchaseItem = item;
    setInteractive(false);
    // What a store that is too slow answers later stays pending, and is offered again.
    m_loadingLayer.show(this, {.onGiveUp = [this] { endPurchase("Description_slow"); }});
    engine::dispatch(kInAppPurchaseTaskStarted);
    // The listener has to be in place before the purchase is asked for, or a prompt answer would
    // miss it.
    shop().m_iapHandler.setListener(*this);
    shop().m_iapHandler.purchase(item.m_productId, grantsOf(item));
}

void ShopUI::onSuccess(const Product& product) {
    // The success of some other product does not end the wait for this one.
    if (product.m_productIdentifier != m_purchaseItem.m_productId)
        return;
    purchaseFinished();
    beginClosing();
    setVisible(false);
    // The reference keeps the callback, so that whatever is booked is also credited.
    const auto onCollected = [self = engine::Ref<ShopUI>(this)](Currency currency, std::int64_t amount) {
        self->closePurchasePopup(currency, amount);
    };
    // The collect popup is added to this popup's parent, so there must be one.
    if (parent())
        PurchaseShopHandler::showPendingPurchaseCollectPopup(parent(), onCollected, m_purchaseItem);
}

void ShopUI::onFailure(const Product& /*product*/, const std::string& /*message*/) {
    endPurchase("Description_reconnect");
}

// The wait is ended first, so the popup can be used again once the alert is gone. The alert goes
// to the parent, not into the popup.
void ShopUI::endPurchase(std::string_view alertKey) {
    purchaseFinished();
    if (parent())
        parent()->addChild(createPurchaseAlert(alertKey));
}

// The player cancelled knowingly, so no alert follows.
void ShopUI::onCanceled(const Product& /*product*/) {
    purchaseFinished();
}

void ShopUI::purchaseFinished() {
    shop().stopListening(*this);
    m_loadingLayer.end();
    setInteractive(true);
}

// A popup that was not yet revealed has nothing to animate, and closes without the usual way out.
// Either way the owner hears of an amount of 0.
void ShopUI::closePopup() {
    const auto report = [this] { closePurchasePopup(Currency::Coins, 0); };
    if (isVisible())
        close(report);
    else
        closeNow(report);
}

void ShopUI::closePurchasePopup(Currency currency, std::int64_t amount) {
    shop().onShopUIClosed(*this);
    onLeaving();
    engine::invokeOnce(m_callback, currency, amount);
    // Comes last, because it may release the popup, and its members must not be touched after
    // that.
    removeFromParent();
}

} // namespace zx
