#pragma once

#include "core/common/LoadingWait.h"
#include "core/popups/ModalLayer.h"
#include "features/wheel/IBonusWheelEngineDelegate.h"
#include "features/wheel/offers/WheelSpinOfferModel.h"
#include "moduleinapppurchase/cpp/ShopPurchase.h"
#include "monetisation/ads/AdWait.h"

#include <optional>

namespace zx {

// The base of the wheel's offers. It chooses how the offer is paid for, takes the payment, and reports how it closed.
// A payment that falls through leaves it open. The offer and the player outlive it.
class WheelSpinOfferPopup : public ModalLayer {
public:
    enum class CloseStatus { Closed, VideoWatched, NotEnoughGems, PaidWithGems, BoughtInStore };
    using ActivationMethod = WheelSpinOfferModel::ActivationMethod;
    using CloseCallback = std::function<void(CloseStatus status, ActivationMethod method)>;

    static bool isTaken(CloseStatus status) {
        return status != CloseStatus::Closed && status != CloseStatus::NotEnoughGems;
    }

protected:
    WheelSpinOfferPopup(std::string_view layoutFile, std::string sound, const WheelSpinOfferModel& offer,
                        IBonusWheelEngineDelegate& player, CloseCallback onClosed);

    ActivationMethod method() const { return m_method; }
    // Shows the chosen method's face of the button, with its price in gems written as given.
    void dressOfferButton(std::string_view videoContent, std::string_view gemContent, std::string_view storeContent,
                          const std::string& gemPrice);
    int gemsPrice() const { return m_offer.gemsPrice; }
    virtual void onHiding(CloseStatus status) = 0;

private:
    ActivationMethod getPreferableActivationMethod() const;

    void onOfferButton();
    void onWatchVideoButton();
    void onSecondaryCurrencyButton();
    void onIAPButton();
    void onShopResult(ShopPurchase::Result result);
    void stopPurchasing();
    void onStoreGivenUp();
    void hideDialog(CloseStatus status);
    void offerGems();

    const WheelSpinOfferModel& m_offer;
    IBonusWheelEngineDelegate& m_player;
    CloseCallback m_onClosed;
    ActivationMethod m_method;

    // While the store is at work
    std::optional<ShopPurchase> m_purchase;
    LoadingWait m_storeWait;
    AdWait m_video;
};

} // namespace zx
