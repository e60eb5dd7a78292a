/*
 * Shows one promotion in a layout that has a block for a cut price and a block for extra coins,
 * and sells the offered pack. The constructor puts the promotion's folders on the search paths and
 * sets the texts that do not depend on the offer; showShopWithItems() later picks the block, fills
 * it, starts the countdown and reveals the popup. The folders come off the paths when the popup
 * leaves or, at the latest, when it is destroyed.
 */
#include "moduleinapppurchase/cpp/IAPPromo/IAPPromoUI.h"

#include "core/analytics/AnalyticsHandler.h"
#include "core/common/CommonModuleUtils.h"
#include "core/common/TextUtils.h"
#include "core/common/Ui.h"
#include "core/localization/LocalizationHandler.h"
#include "engine/files/FileSystem.h"

namespace zx {

using namespace engine;

namespace {

constexpr Color kExpiredTint{120, 120, 120};

std::string amountOf(const ShopItemModel& item) {
    return TextUtils::formatWithCommas(item.m_rewardAmount);
}

void setStruckText(Node* offer, std::string_view labelName, std::string_view text, std::string_view boundsName) {
    ui::setText(offer, labelName, text, boundsName);
    Node* line = offer->require("redLine");
    line->setScaleX(offer->require(labelName)->boundingBox().size.width / std::max(line->width(), 1.0));
}

} // namespace

PromotionSearchPaths::PromotionSearchPaths(std::vector<std::string> paths) : m_paths(std::move(paths)) {
    for (const std::string& path : m_paths)
        files().addSearchPath(path);
}

void PromotionSearchPaths::removeSearchPaths() {
    // The list is emptied before the loop, so the destructor finds nothing left to remove after
    // onLeaving() has run.
    for (const std::string& path : std::exchange(m_paths, {}))
        files().removeSearchPath(path);
}

// Bases are built before members, so the paths are read from `promotion` before m_promotion takes
// it over.
IAPPromoUI::IAPPromoUI(std::shared_ptr<IAPPromoManager> promotion, RewardCallback onDone)
    : PromotionSearchPaths(promotion->getPromotionSearchPaths()),
      ShopUI("SpecialOfferLayoutLayer.csb", std::move(onDone),
             {.appear = "Appear", .idle = "Idle", .disappear = "Disappear"}),
      m_promotion(std::move(promotion)),
      m_buyButton(onButton("buyNowButton", [this] { buyButtonCall(); })) {
    onCloseButton("closeButton", [this] { closePopup(); });
    ui::setText(this, "txtExpiresIn", localized("shop_expires_TEXT"));
    ui::setText(this, "txtBuyNow", localized("shop_expires_buy_button"));
    ui::setText(this, "txtSecurePayment", localized("shop_secure_payment"));
}

void IAPPromoUI::showShopWithItems(const ShopCatalogue& /*catalogue*/) {
    // Closing here keeps the packs of an unvalidated promotion from being read, and no display
    // event is posted.
    if (!m_promotion->isValidated()) {
        closePopup();
        return;
    }
    AnalyticsHandler::postCustomEvent(m_promotion->getPromoDisplayEventName(), "1");

    const bool cutsPrice = m_promotion->getModel().m_offer == IAPPromoModel::Offer::Price;
    ui::setVisible(this, "offerType1", cutsPrice);
    ui::setVisible(this, "offerType2", !cutsPrice);
    Node* offer = require(cutsPrice ? "offerType1" : "offerType2");
    ui::setText(offer, "txtOfferPrice", m_promotion->getPromotionItem().m_priceText, "offerPriceBounds");
    ui::setText(offer, "txtWas", localized("shop_was_text"));
    if (cutsPrice)
        showPriceOffer(offer);
    else
        showCoinsOffer(offer);

    startCountdown();
    reveal();
}

void IAPPromoUI::showPriceOffer(Node* offer) const {
    ui::setText(offer, "txtCoinsAmount", amountOf(m_promotion->getPromotionItem()), "txtCoinsAmountBounds");
    ui::setText(offer, "txtCoin", localized("shop_COINS_TEXT"));
    setStruckText(offer, "txtActualPrice", m_promotion->getOldPurchaseItem().m_priceText, "actualPriceBounds");
}

void IAPPromoUI::showCoinsOffer(Node* offer) const {
    ui::setText(offer, "txtCoinsAmount", amountOf(m_promotion->getPromotionItem()), "coinsAmountBounds");
    ui::setText(offer, "txtCoins", localized("shop_COINS_TEXT"));
    setStruckText(offer, "txtActualCoins", amountOf(m_promotion->getOldPurchaseItem()), "actualCoinsBounds");
}

void IAPPromoUI::startCountdown() {
    for (const std::string_view name : {"txtTime", "txtExpiresIn", "timerBg"})
        ui::setVisible(this, name, m_promotion->isPromotionTimeLimited());
    if (!m_promotion->isPromotionTimeLimited())
        return;
    // The first check fills in the time before the popup is revealed; the timer then repeats it
    // each second.
    checkAndUpdatePromotionTimeStatus();
    timers().every("countdown", 1, [this](double) { checkAndUpdatePromotionTimeStatus(); });
}

void IAPPromoUI::checkAndUpdatePromotionTimeStatus() {
    // At 0 seconds the button is disabled and tinted and the time gives way to a fixed word; the
    // check itself does not close the popup.
    const std::int64_t seconds = m_promotion->getPromotionRemainingTimeInSeconds();
    CommonModuleUtils::setEnabled(m_buyButton, seconds > 0, kExpiredTint);
    ui::setText(this, "txtTime", seconds > 0 ? CommonModuleUtils::getFormattedTimeString(seconds) : "EXPIRED");
}

void IAPPromoUI::buyButtonCall() {
    AnalyticsHandler::postCustomEvent(m_promotion->getPurchaseButtonPressEventName(), "1");
    purchaseItem(m_promotion->getPromotionItem());
}

} // namespace zx
