#pragma once

#include "core/common/LoadingWait.h"
#include "moduleinapppurchase/cpp/ShopPurchase.h"
#include "monetisation/ads/AdWait.h"
#include "monetisation/offers/dialogs/AbstractSpecialOfferDialog.h"

namespace zx {

// The dialog of a boost. Its one button asks for the offer's current method: a video, gems or a purchase.
class LimitedTimeSpecialOfferDialog : public AbstractSpecialOfferDialog {
public:
    void showDialog(engine::Node* host) override;

protected:
    LimitedTimeSpecialOfferDialog(std::string_view layoutFile, const SpecialOfferDataModel& offer,
                                  OfferDialogContext context);

    std::string getMultiplierText() const;
    std::string getDurationText() const;

private:
    void initPurchaseButton();
    void onWatchVideoButton();
    void onSecondaryCurrencyButton();
    void onIAPButton();
    void onPurchaseEnded(ShopPurchase::Result result);
    void onStoreGivenUp();

    void hide(OfferResponseCode code) override;
    void confirmClosing();
    void activate();
    void reshow();

    ShopPurchase m_purchase;
    LoadingWait m_storeWait;
    AdWait m_ad;
};

} // namespace zx
