/*
 * Runs a gift from a hidden draw to its payment. The reward is drawn once, in the constructor, and
 * kept in m_currency and m_amount, which the later steps only read. The collect button leads
 * through the closing animation and the video to a collect popup, and closing that popup pays the
 * wallet. Each way out goes through hide(), with Activated after payment and VideoUnavailable when
 * there is no video to finish.
 */
#include "monetisation/offers/dialogs/MysteryGiftSpecialOfferDialog.h"

#include "core/analytics/AnalyticsHandler.h"
#include "core/common/Ui.h"
#include "core/localization/LocalizationHandler.h"
#include "core/popups/CollectPopup.h"
#include "core/sound/SoundsHandler.h"
#include "monetisation/ads/AdsHandler.h"
#include "slotengine/spin/RandomNumberGenerator.h"

namespace zx {
namespace {

constexpr const char* kFinishSound = "SpecialOfferMysteryGift_Finish_Sound";
constexpr SpecialOfferDataModel::Range kPercentRoll{1, 100};

int roll(SpecialOfferDataModel::Range range) {
    // A range whose maximum lies below its minimum is narrowed to the minimum: {5, 0} is passed on
    // as 5 and 5.
    return NumberUtils::getRandomNumber<int>(range.min, std::max(range.min, range.max));
}

} // namespace

MysteryGiftSpecialOfferDialog::MysteryGiftSpecialOfferDialog(const SpecialOfferDataModel& offer,
                                                             OfferDialogContext context)
    : AbstractSpecialOfferDialog("MysteryGiftPopup.csb", offer, std::move(context)) {
    engine::Node* popup = require("centerContainer/popup");
    ui::setText(popup, "title", localized("MYSTERY_GIFT_DIALOG_TITLE"), "txtTitleBounds");
    ui::setText(popup, "txtCongratulations", localized("MYSTERY_GIFT_DIALOG_DESCRIPTION"));
    ui::setText(popup, "txtWatchVideo", localized("MYSTERY_GIFT_DIALOG_WATCH_VIDEO"));
    ui::setText(popup, "collectButton/txtCollect", localized("MYSTERY_GIFT_DIALOG_BUTTON_COLLECT"));
    onButton("collectButton", [this] { onCollectButton(); });
    drawReward();
}

void MysteryGiftSpecialOfferDialog::drawReward() {
    // With a probability of 30, a roll of 30 gives coins and a roll of 31 gives gems. Since rolls
    // start at 1, a probability of 0 never gives coins.
    if (m_offer.rewardCoinsProbability >= roll(kPercentRoll)) {
        // Coins grow with the player's maximum bet: a multiplier of 3 at a maximum bet of 500
        // gives 1500. Gems are taken as rolled. The currency is not set here because it starts as
        // Coins.
        m_amount = roll(m_offer.rewardCoinsMultiplier) * m_context.wallet->getPlayerMaxBet();
    } else {
        m_currency = Currency::Gems;
        m_amount = roll(m_offer.rewardGems);
    }
}

void MysteryGiftSpecialOfferDialog::showDialog(engine::Node* host) {
    AbstractSpecialOfferDialog::showDialog(host);
    // Checked after the base has shown the dialog, so hide() closes one that is already up. The
    // return also skips the start sound and the analytics event.
    if (!AdsHandler::isVideoAdFill())
        return hide(OfferResponseCode::VideoUnavailable);
    SoundsHandler::playSfx("SpecialOfferMysteryGift_Start_Sound");
    AnalyticsHandler::postCustomEvent("MysteryGift_VideoAd_Shown", "1");
}

void MysteryGiftSpecialOfferDialog::onCollectButton() {
    SoundsHandler::playSfx(kFinishSound);
    playDisappiaranceAnimation([this] {
        // A show that returns false and the failure callback end the offer in the same way,
        // without a reward.
        if (!m_video.show(
                AdKind::Video, this, [this] { showReward(); }, [this] { hide(OfferResponseCode::VideoUnavailable); }))
            hide(OfferResponseCode::VideoUnavailable);
    });
}

void MysteryGiftSpecialOfferDialog::showReward() {
    const CollectPopup::PopupData reward{localized("MYSTERY_GIFT_WIN_DIALOG_TITLE"), "", m_amount, m_currency};
    // The popup goes to the parent because this dialog has already played its closing animation.
    // The dialog must still stay alive until the player collects, since whileAlive drops the
    // callback once it is gone.
    parent()->add<CollectPopup>(reward, engine::whileAlive(this, [this](Currency, std::int64_t) { payReward(); }));
    SoundsHandler::playSfx("SpecialOfferMysteryGift_Part2_Start_Sound");
    AnalyticsHandler::postCustomEvent("MysteryGift_VideoAd_Activated", "1");
}

void MysteryGiftSpecialOfferDialog::payReward() {
    SoundsHandler::playSfx(kFinishSound);
    m_context.wallet->addReward(m_currency, m_amount, /*animate=*/false);
    hide(OfferResponseCode::Activated);
}

} // namespace zx
