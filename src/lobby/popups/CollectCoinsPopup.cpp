/*
 * Pays out earned coins as the popup closes. The collect and close buttons do the same thing, so
 * closing never forfeits the coins. The amount is credited at once, while the icons fly and the
 * popup fades, and the caller's callback is handed to finishClosing after the flight time.
 */
#include "lobby/popups/CollectCoinsPopup.h"

#include "core/common/IconFlyAnimationEvent.h"
#include "core/common/TextUtils.h"
#include "core/common/Ui.h"
#include "core/localization/LocalizationHandler.h"
#include "slotengine/player/PlayerProgressManager.h"

namespace zx {
namespace {

constexpr double kFlightSeconds = 0.7;

} // namespace

CollectCoinsPopup::CollectCoinsPopup(PlayerProgressManager& player, int amount, Callback onClosed)
    : ModalLayer("CollectCoinsPopup.csb", {.answersWhileAppearing = true}),
      m_playerProgress(player),
      m_amount(amount),
      m_onClosed(std::move(onClosed)),
      m_collectButton(onButton("collectButton", [this] { playAnimation(); })) {
    onCloseButton("closeButton", [this] { playAnimation(); });
    ui::setText(this, "congratulationsText", localized("COLLECT_COINS_POPUP/TITLE"));
    ui::setText(this, "youJustEarnedTxt", localized("COLLECT_COINS_POPUP/DESCRIPTION"));
    ui::setText(this, "coinsAmountTxt",
                localized("COLLECT_COINS_POPUP/COINS_AMOUNT", TextUtils::formatWithCommas(amount)),
                "coinsAmountBounds");
    ui::setText(this, "collectBtnTitle", localized("COLLECT_COINS_POPUP/COLLECT"));
}

void CollectCoinsPopup::playAnimation() {
    // Must come before the payment: once closing has begun, a second tap on either button ends
    // here and the coins aren't credited twice.
    if (!beginClosing())
        return;
    IconFlyAnimationEvent(Currency::Coins, m_collectButton->worldPosition()).dispatch();
    m_playerProgress.changeCreditsBy(m_amount, true, true);
    timeline()->play("disappear");
    timers().after(kFlightSeconds, [this] { finishClosing(m_onClosed); });
}

} // namespace zx
