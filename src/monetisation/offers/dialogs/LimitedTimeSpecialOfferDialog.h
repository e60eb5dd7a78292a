#pragma once

#include "moduleinapppurchase/cpp/ShopPurchase.h"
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

    void hide(OfferResponseCode code) override;
    void confirmClosing();
    void activate();
    void reshow();

    ShopPurchase m_purchase;
};

} // namespace zx
