/*
 * Opens the shops and the other popups of the purchase side, and pays what they report into the
 * player's balance. The purchase links share one reward callback, and differ in what they do once
 * it has paid: a shop completes and announces its closing, while the pending purchases run again
 * until none is left to grant.
 */
#include "app/links/ShopLinks.h"

#include "core/common/AppEvents.h"
#include "features/wheel/BonusGameWheelSpinHandler.h"
#include "lobby/popups/FreeCoinsPopup.h"
#include "lobby/popups/SettingsPopup.h"
#include "moduleinapppurchase/cpp/PurchaseShopHandler.h"
#include "monetisation/offers/SpecialOfferHandler.h"
#include "slotengine/player/PlayerProgressManager.h"

namespace zx {
namespace {

// An offer that nothing sells any more, or that is still running, stays pending and holds up no other purchase.
bool canBeGranted(const ShopItemModel& item) {
    // An ordinary item passes at the first test. A special offer passes only if its dialog can
    // start now or the wheel sells it.
    return item.m_rewardType != ShopItemRewardType::SpecialOffer ||
           SpecialOfferHandler::canStartOfferByIAPItemObjectId(item.m_objectId) ||
           BonusGameWheelSpinHandler::sellsItem(item.m_objectId);
}

} // namespace

// An amount of 500 with Coins adds 500 credits, and with another currency 500 gems. Zero or less
// changes no balance, but still counts as the popup's closing.
RewardCallback PurchaseLink::rewardCallback() {
    return keptAlive([this](Currency currency, std::int64_t amount) {
        if (amount > 0 && currency == Currency::Coins)
            m_player.changeCreditsBy(amount, true, true);
        else if (amount > 0)
            m_player.changeGemsBy(amount, true, true);
        onPopupClosed();
    });
}

void ShopLink::onPopupClosed() {
    // The event follows the completion, so the task is already done when a listener reacts to it.
    complete();
    engine::dispatch(kDisplayShopClosePlacement);
}

void MainShopPopupLink::showOn(engine::Node* popupLayer) {
    PurchaseShopHandler::showPurchaseShopUI(popupLayer, rewardCallback());
}

void PurchasePopupLink::showOn(engine::Node* popupLayer) {
    PurchaseShopHandler::showMiniShopUI(popupLayer, rewardCallback());
}

// Keeps the base class's onPopupClosed, so the closing of a promotion does not dispatch the event
// that a shop sends.
void IAPPromoUILink::showOn(engine::Node* popupLayer) {
    PurchaseShopHandler::showCurrentActiveTimeLimitedPromotion(popupLayer, rewardCallback());
}

void PendingPurchasePopupLink::showOn(engine::Node* popupLayer) {
    // Asked afresh on each round, because the round before may have changed what is pending. A
    // null item, or a shop that is not ready, ends the chain.
    const ShopItemModel* item = PurchaseShopHandler::getPendingInAppPurchaseItem(canBeGranted);
    if (!item || !PurchaseShopHandler::isReady())
        complete();
    else if (item->m_rewardType == ShopItemRewardType::SpecialOffer)
        startOffer(popupLayer, *item);
    else
        PurchaseShopHandler::showPendingPurchaseCollectPopup(popupLayer, rewardCallback(), *item);
}

void PendingPurchasePopupLink::startOffer(engine::Node* popupLayer, const ShopItemModel& item) {
    // Goes back to process, so that the next pending purchase follows when the offer has ended.
    const auto next = keptAlive([this] { process(); });
    // The wheel takes what the offers cannot start: canBeGranted let the item through only because
    // one of the two would have it.
    if (SpecialOfferHandler::canStartOfferByIAPItemObjectId(item.m_objectId)) {
        SpecialOfferHandler::startOfferByPendingIAPItemObjectId(popupLayer, item.m_objectId, next);
        PurchaseShopHandler::removeFromPending(item.m_productId);
    } else {
        BonusGameWheelSpinHandler::startOfferByPendingIAPItemObjectId(popupLayer, item.m_objectId, next);
    }
}

void FreeCoinsPopupLink::showOn(engine::Node* popupLayer) {
    popupLayer->addChild(FreeCoinsPopup::create(m_player, completion()));
}

void SettingsPopupLink::showOn(engine::Node* popupLayer) {
    popupLayer->addChild(SettingsPopup::create(completion()));
}

} // namespace zx
