#pragma once

#include "moduleinapppurchase/cpp/ShopUI.h"

namespace zx {

// Three coin packs for a player who cannot afford a spin, and a way into the main shop.
class MiniShopUI final : public ShopUI {
public:
    explicit MiniShopUI(RewardCallback onDone);

    void showShopWithItems(const ShopCatalogue& catalogue) override;

private:
    void openMainShop();
};

} // namespace zx
