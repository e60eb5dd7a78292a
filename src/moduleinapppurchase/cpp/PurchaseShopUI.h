#pragma once

#include "moduleinapppurchase/cpp/PurchaseShopHandler.h"
#include "moduleinapppurchase/cpp/ShopUI.h"

namespace zx {

// The main shop: a tab of coin packs and a tab of gem packs.
class PurchaseShopUI final : public ShopUI {
public:
    using eShopType = zx::eShopType;

    PurchaseShopUI(RewardCallback onDone, eShopType tab);

    void showShopWithItems(const ShopCatalogue& catalogue) override;

private:
    void createUI();
    void selectShop(eShopType tab);
    void addCells(std::string_view shelfName, const ShopItems& items);
};

} // namespace zx
