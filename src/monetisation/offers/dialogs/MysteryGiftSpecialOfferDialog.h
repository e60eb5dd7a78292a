#pragma once

#include "core/common/Currency.h"
#include "monetisation/ads/AdWait.h"
#include "monetisation/offers/dialogs/AbstractSpecialOfferDialog.h"

namespace zx {

// Coins or gems for a video; which, and how many, is told only afterwards. With no video ready it ends as it is shown.
class MysteryGiftSpecialOfferDialog final : public AbstractSpecialOfferDialog {
public:
    MysteryGiftSpecialOfferDialog(const SpecialOfferDataModel& offer, OfferDialogContext context);

    void showDialog(engine::Node* host) override;

private:
    void drawReward();
    void onCollectButton();
    void showReward();
    void payReward();

    Currency m_currency = Currency::Coins;
    std::int64_t m_amount = 0;
    AdWait m_video;
};

} // namespace zx
