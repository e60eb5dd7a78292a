#include "core/popups/CollectPopup.h"

#include "core/common/IconFlyAnimationEvent.h"
#include "core/common/TextUtils.h"
#include "core/common/Ui.h"
#include "core/localization/LocalizationHandler.h"

namespace zx {
namespace {

constexpr double kFlightSeconds = 1.1;

} // namespace

CollectPopup* CollectPopup::create(const PopupData& data, RewardCallback onCollected) {
    return engine::create<CollectPopup>(data, std::move(onCollected));
}

CollectPopup::CollectPopup(const PopupData& data, RewardCallback onCollected)
    : ModalLayer("CollectPopup.csb", {.answersWhileAppearing = true}),
      m_currency(data.currency),
      m_amount(data.amount),
      m_onCollected(std::move(onCollected)) {
    ui::setText(this, "Title", data.title);
    ui::setText(this, "message_label", data.message);
    ui::setText(this, "credit_label", TextUtils::formatWithCommas(data.amount), "creditLabelBounds");
    ui::setText(this, "collect_btn_label", localized("common_collect_text"));
    for (const char* picture : {"coinBundle", "valueCoins"})
        ui::setVisible(this, picture, data.currency == Currency::Coins);
    for (const char* picture : {"gemBundle", "valueGems"})
        ui::setVisible(this, picture, data.currency == Currency::Gems);

    m_collectButton = onButton("collectButton", [this] { onCollectReward(); });
    onCloseButton("close_button", [this] { onCollectReward(); });
}

void CollectPopup::onCollectReward() {
    if (!beginClosing())
        return;
    IconFlyAnimationEvent(m_currency, m_collectButton->worldPosition()).dispatch();
    // The dialog clears the view while the icons are in the air.
    timeline()->play("disappear");
    timers().after(kFlightSeconds,
                   [this] { finishClosing([this] { engine::invokeOnce(m_onCollected, m_currency, m_amount); }); });
}

} // namespace zx
