/*
 * Offers the coin sources and follows the one chosen to its end. A press goes through the handler
 * made by offer(), which blocks further input and then runs the action for that button. The action
 * starts an ad or a share, and its result either opens a follow-up popup under the same parent or
 * leads straight to finish(). The follow-up's closing callback also leads to finish(), which hands
 * m_onClosed to closeNow(), so this popup has to outlive the whole chain.
 */
#include "lobby/popups/FreeCoinsPopup.h"

#include "core/common/CommonModuleUtils.h"
#include "core/common/TextUtils.h"
#include "core/common/Ui.h"
#include "core/localization/LocalizationHandler.h"
#include "core/social/XPlatformShareHandler.h"
#include "lobby/popups/CollectCoinsPopup.h"
#include "lobby/popups/WallOfferPopup.h"
#include "monetisation/ads/AdsHandler.h"

namespace zx {

using engine::whileAlive;

namespace {

// Used both for the promise in the button's text and for the amount handed to the collect popup,
// so the two cannot differ.
constexpr int kVideoReward = 10'000;

} // namespace

FreeCoinsPopup* FreeCoinsPopup::create(PlayerProgressManager& player, Callback onClosed) {
    return engine::create<FreeCoinsPopup>(player, std::move(onClosed));
}

FreeCoinsPopup::FreeCoinsPopup(PlayerProgressManager& player, Callback onClosed)
    : ModalLayer("FreeCoinsPopup.csb", {.answersWhileAppearing = true}),
      m_playerProgress(player),
      m_onClosed(std::move(onClosed)) {
    fillTexts();
    // Availability is read once, while the popup is built. A video or a wall needs both an ad to
    // show and some of its daily allowance left.
    offer("watchVideoButton", AdsHandler::isVideoAdFill() && AdsHandler::isRewardedVideoValidForDayLimit(),
          &FreeCoinsPopup::watchVideoButtonPressed);
    offer("specialOfferButton", AdsHandler::isOfferWallFill() && AdsHandler::isOfferWallValidForDayLimit(),
          &FreeCoinsPopup::specialOfferButtonPressed);
    offer("shareButton", XPlatformShareHandler::isShareEnabled(), &FreeCoinsPopup::shareButtonPressed);
    onCloseButton("closeButton", [this] { close(m_onClosed); });
}

void FreeCoinsPopup::fillTexts() {
    using TextUtils::formatWithCommas;
    ui::setText(this, "freeCoinsText", localized("FREE_COINS_POPUP/TITLE"));
    ui::setText(this, "watchVideoTxt", localized("FREE_COINS_POPUP/WATCH_VIDEO_TEXT", formatWithCommas(kVideoReward)));
    ui::setText(this, "watchVideoBtnTitle1", localized("FREE_COINS_POPUP/WATCH_VIDEO1"));
    ui::setText(this, "watchVideoBtnTitle2", localized("FREE_COINS_POPUP/WATCH_VIDEO2"));
    ui::setText(this, "specialOfferTxt", localized("FREE_COINS_POPUP/SPECIAL_OFFER_TEXT"));
    ui::setText(this, "specialOfferBtnTitle1", localized("FREE_COINS_POPUP/SPECIAL_OFFER1"));
    ui::setText(this, "specialOfferBtnTitle2", localized("FREE_COINS_POPUP/SPECIAL_OFFER2"));
    ui::setText(this, "shareTxt",
                localized("FREE_COINS_POPUP/SHARE_TEXT", formatWithCommas(XPlatformShareHandler::getShareReward())));
    ui::setText(this, "shareBtnTitle", localized("FREE_COINS_POPUP/SHARE"));
}

void FreeCoinsPopup::offer(std::string_view buttonName, bool isAvailable, void (FreeCoinsPopup::*action)()) {
    engine::Widget* button = onButton(buttonName, [this, action] {
        // Switched off before the action runs, so that a second press cannot start another offer.
        // Nothing here switches it on again, so an action has to end in finish() or in a popup
        // whose closing calls it.
        setInteractive(false);
        (this->*action)();
    });
    CommonModuleUtils::setEnabled(button, isAvailable);
}

void FreeCoinsPopup::watchVideoButtonPressed() {
    hideDialog();
    // Unseen, the popup still takes every touch: a video that does not report in time closes it.
    timers().after(0, [this] {
        // The daily allowance is used up only when show() returns true. On false the popup ends at
        // once, as no follow-up will do it.
        if (m_ad.show(
                AdKind::Video, this, [this] { openCoinCollectPopup(kVideoReward); }, [this] { finish(); }))
            AdsHandler::recordRewardedVideoForDayLimit();
        else
            finish();
    });
}

// The wall's coins are credited when the lobby next loads.
void FreeCoinsPopup::specialOfferButtonPressed() {
    // Unlike the video, the dialog is not hidden first: openWallOfferPopup() does that once the
    // wall has reported back.
    if (m_ad.show(
            AdKind::OfferWall, this, [this] { openWallOfferPopup(); }, [this] { finish(); }))
        AdsHandler::recordOfferWallForDayLimit();
    else
        finish();
}

void FreeCoinsPopup::shareButtonPressed() {
    const auto onShared = [this](int reward, const std::string& /*rewardText*/) {
        // A share that earned nothing skips the collect popup, which would have no coins to show.
        if (reward > 0)
            openCoinCollectPopup(reward);
        else
            finish();
    };
    hideDialog();
    XPlatformShareHandler::showSharePopup(parent(), whileAlive(this, onShared));
}

// Hides only the contents and the shade. The node itself stays under its parent, because the
// follow-up is added there and its callback still needs this object.
void FreeCoinsPopup::hideDialog() {
    ui::setVisible(this, "content", false);
    ui::setVisible(this, "colorLayer", false);
}

void FreeCoinsPopup::openCoinCollectPopup(int amount) {
    if (parent())
        parent()->add<CollectCoinsPopup>(m_playerProgress, amount, whileAlive(this, [this] { finish(); }));
}

void FreeCoinsPopup::openWallOfferPopup() {
    hideDialog();
    if (parent())
        parent()->add<WallOfferPopup>(whileAlive(this, [this] { finish(); }));
}

} // namespace zx
