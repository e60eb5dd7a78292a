/*
 * Settles on one payment method when the popup is built, and sends a tap on the offer button to a
 * video, a gem charge or a store purchase accordingly. A payment that succeeds ends in
 * hideDialog(), which drops any running purchase, tells the subclass, and reports to the owner
 * once the popup has closed. Too few gems take another road: the popup plays its exit, the gem
 * offer comes up, and this one then appears again.
 */
#include "features/wheel/offers/WheelSpinOfferPopup.h"

#include "core/common/Ui.h"
#include "core/popups/NormalPopup.h"
#include "moduleinapppurchase/cpp/LowCurrencyHandler.h"
#include "moduleinapppurchase/cpp/PurchaseShopHandler.h"
#include "moduleinapppurchase/cpp/ShopUI.h"
#include "monetisation/ads/AdsHandler.h"

namespace zx {

using namespace engine;

namespace {

constexpr const char* kDisappear = "Disappear";

bool isSoldInStore(const std::string& objectId) {
    // The availability check comes first because the item is dereferenced right after it. An id
    // that leads to another kind of reward does not count.
    return PurchaseShopHandler::isItemAvailableWithSuchObjectId(objectId) &&
           PurchaseShopHandler::getShopItemByObjectId(objectId)->m_rewardType == ShopItemRewardType::SpecialOffer;
}

} // namespace

// m_method is worked out from m_offer and m_player, so it must stay declared after both: members
// are initialised in the order of their declaration.
WheelSpinOfferPopup::WheelSpinOfferPopup(std::string_view layoutFile, std::string sound,
                                         const WheelSpinOfferModel& offer, IBonusWheelEngineDelegate& player,
                                         CloseCallback onClosed)
    : ModalLayer(layoutFile, {.appear = "Appear", .idle = "Idle", .disappear = kDisappear, .sound = std::move(sound)}),
      m_offer(offer),
      m_player(player),
      m_onClosed(std::move(onClosed)),
      m_method(getPreferableActivationMethod()) {
    onButton("offerButton", [this] { onOfferButton(); });
    onCloseButton("closeButton", [this] { hideDialog(CloseStatus::Closed); });
}

// The configured method is a wish. With IAP configured but the item not on sale, a player who has
// never paid gets a video if one is loaded, and anyone else pays with gems.
WheelSpinOfferPopup::ActivationMethod WheelSpinOfferPopup::getPreferableActivationMethod() const {
    using enum WheelSpinOfferModel::ActivationMethod;
    if (m_offer.activationMethod == IAP && isSoldInStore(m_offer.iapObjectId))
        return IAP;
    // An offer configured for gems never turns into a video.
    if (m_offer.activationMethod != SecondaryCurrency && !m_player.isPayingUser() && AdsHandler::isVideoAdFill())
        return VideoAd;
    return SecondaryCurrency;
}

void WheelSpinOfferPopup::dressOfferButton(std::string_view videoContent, std::string_view gemContent,
                                           std::string_view storeContent, const std::string& gemPrice) {
    Node* button = require("offerButton");
    ui::setVisible(button, videoContent, m_method == ActivationMethod::VideoAd);
    ui::setVisible(button, gemContent, m_method == ActivationMethod::SecondaryCurrency);
    ui::setVisible(button, storeContent, m_method == ActivationMethod::IAP);
    ui::setText(button, "gemAmount", gemPrice);
    ui::setText(button, "txtPrice", PurchaseShopHandler::getShopItemPriceByObjectId(m_offer.iapObjectId));
}

void WheelSpinOfferPopup::onOfferButton() {
    if (m_method == ActivationMethod::VideoAd)
        onWatchVideoButton();
    else if (m_method == ActivationMethod::IAP)
        onIAPButton();
    else
        onSecondaryCurrencyButton();
}

// A video that does not report in time brings the offer back.
void WheelSpinOfferPopup::onWatchVideoButton() {
    setInteractive(false);
    if (!m_video.show(
            AdKind::Video, this, [this] { hideDialog(CloseStatus::VideoWatched); }, [this] { appear(); }))
        appear();
}

void WheelSpinOfferPopup::onSecondaryCurrencyButton() {
    // A balance equal to the price is enough: 50 gems buy an offer at 50.
    if (m_player.getCurrentGems() < m_offer.gemsPrice)
        return hideDialog(CloseStatus::NotEnoughGems);
    // The price is widened before it is negated, so the negation cannot overflow an int.
    m_player.changeGemsBy(-std::int64_t{m_offer.gemsPrice}, true, true);
    hideDialog(CloseStatus::PaidWithGems);
}

// The loading layer takes the touches, but the back key still closes the popup. A purchase then stays pending.
void WheelSpinOfferPopup::onIAPButton() {
    // The wait goes up before the purchase starts. Were an answer to come at once,
    // stopPurchasing() would otherwise find no wait to end, and the layer would go up afterwards.
    m_storeWait.show(this, {.onGiveUp = [this] { onStoreGivenUp(); }});
    m_purchase.emplace().start(m_offer.iapObjectId, m_offer.describeTerms(m_method),
                               [this](ShopPurchase::Result result) { onShopResult(result); });
}

void WheelSpinOfferPopup::onShopResult(ShopPurchase::Result result) {
    if (result == ShopPurchase::Result::Bought)
        hideDialog(CloseStatus::BoughtInStore);
    else
        stopPurchasing();
}

void WheelSpinOfferPopup::stopPurchasing() {
    m_purchase.reset();
    m_storeWait.end();
}

// What the store answers later stays pending, and the lobby offers it again.
void WheelSpinOfferPopup::onStoreGivenUp() {
    stopPurchasing();
    if (parent())
        parent()->addChild(createPurchaseAlert("Description_slow"));
}

void WheelSpinOfferPopup::hideDialog(CloseStatus status) {
    stopPurchasing();
    onHiding(status);
    if (status == CloseStatus::NotEnoughGems) {
        setInteractive(false);
        // The popup is not closed here, since it has to come back; m_onClosed therefore hears
        // nothing of this status.
        playSection(kDisappear, [this] { offerGems(); });
    } else {
        // The method goes along with the status because an offer's terms can differ from one
        // method to another.
        close([this, status] { invokeOnce(m_onClosed, status, m_method); });
    }
}

void WheelSpinOfferPopup::offerGems() {
    // The flag is ignored: the offer returns however the gem popup ended.
    LowCurrencyHandler::showLowCurrencyPopup(LowCurrencyType::Gems, parent(),
                                             whileAlive(this, [this](bool) { appear(); }));
}

} // namespace zx
