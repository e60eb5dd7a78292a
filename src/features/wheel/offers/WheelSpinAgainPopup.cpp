/*
 * Fills the respin offer's layout with its texts, the top prize and the button's face. The base
 * constructor has already chosen the payment method when this body runs, so the description and
 * the button agree with what a tap will charge. Taking the payment and closing stay with the base,
 * which calls onHiding() on the way out.
 */
#include "features/wheel/offers/WheelSpinAgainPopup.h"

#include "core/analytics/AnalyticsHandler.h"
#include "core/common/TextUtils.h"
#include "core/common/Ui.h"
#include "core/localization/LocalizationHandler.h"
#include "features/wheel/WheelSpinLayer.h"

#include <algorithm>
#include <fmt/core.h>

namespace zx {
namespace {

std::string_view descriptionKey(WheelSpinOfferModel::ActivationMethod method) {
    switch (method) {
    case WheelSpinOfferModel::ActivationMethod::VideoAd: return "SPIN_AGAIN_OFFER_LAYER/Description_videoAd";
    case WheelSpinOfferModel::ActivationMethod::IAP: return "SPIN_AGAIN_OFFER_LAYER/Description_iap";
    // None would land here too, but the base settles on a video, gems or the store.
    default: return "SPIN_AGAIN_OFFER_LAYER/Description_secondryCurrency";
    }
}

} // namespace

WheelSpinAgainPopup::WheelSpinAgainPopup(const WheelSpinRespinOffer& offer, IBonusWheelEngineDelegate& player,
                                         CloseCallback onClosed)
    : WheelSpinOfferPopup("WheelSpinAgainPopup.csb", "fx-popup", offer, player, std::move(onClosed)) {
    ui::setText(this, "header", localized("SPIN_AGAIN_OFFER_LAYER/Header"));
    ui::setText(this, "topPrize", TextUtils::formatWithCommas(std::ranges::max(WheelSpinLayer::defaultWinAmounts)));
    ui::setText(this, "description", localized(descriptionKey(method())));
    ui::setText(this, "txtWatchVideo", localized("SPIN_AGAIN_OFFER_LAYER/button"));
    dressOfferButton("watchVideoContent", "gemContent", "IAPContent", TextUtils::formatWithCommas(gemsPrice()));
}

void WheelSpinAgainPopup::onHiding(CloseStatus status) {
    // With {:d} the flag is written as 1 or 0; a plain {} would write true or false.
    AnalyticsHandler::postCrashlyticsCustomLog(
        fmt::format("WheelSpinAgainPopup::hideDialog, closeStatusLowCoins:{:d}", status == CloseStatus::NotEnoughGems));
}

} // namespace zx
