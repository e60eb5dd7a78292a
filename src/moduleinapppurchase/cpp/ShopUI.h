#pragma once

#include "core/common/LoadingWait.h"
#include "core/popups/ModalLayer.h"
#include "moduleinapppurchase/cpp/ShopCatalogue.h"

namespace zx {

class NormalPopup;

// The store's alert: "Description_reconnect" after a failed purchase, "Description_slow" when the store was too slow
// to answer, and what it answers later may still be paid.
NormalPopup* createPurchaseAlert(std::string_view messageKey);

// The base of the popups that sell packs. It stays hidden until the prices are in, buys one item at a time, and
// reports once: what was bought and collected, or an amount of 0.
class ShopUI : public ModalLayer, public IAPListener {
public:
    ~ShopUI() override;

    // Fills the popup and reveals it.
    virtual void showShopWithItems(const ShopCatalogue& catalogue) = 0;
    // Closes with nothing bought; at once while it is hidden.
    void closePopup();
    // For whatever takes the popup's place, and reports in its stead.
    RewardCallback takeCallback() { return std::exchange(m_callback, nullptr); }

protected:
    ShopUI(std::string_view layoutFile, RewardCallback onDone, ModalStyle style = {});

    void reveal();
    void purchaseItem(const ShopItemModel& item);
    // On every way out, before the callback.
    virtual void onLeaving() {}

    static void postContentView(const ShopItemModel& item);

private:
    void onSuccess(const Product& product) override;
    void onFailure(const Product& product, const std::string& message) override;
    void onCanceled(const Product& product) override;
    void purchaseFinished();
    void endPurchase(std::string_view alertKey);
    void closePurchasePopup(Currency currency, std::int64_t amount);

    RewardCallback m_callback;
    ShopItemModel m_purchaseItem;
    LoadingWait m_loadingLayer;
};

} // namespace zx
