#pragma once

#include "moduleinapppurchase/cpp/IAPPromo/IAPPromoManager.h"
#include "moduleinapppurchase/cpp/ShopUI.h"

namespace zx {

// Keeps a promotion's folders on the search paths. All promotions use the same file names.
class PromotionSearchPaths {
public:
    explicit PromotionSearchPaths(std::vector<std::string> paths);
    PromotionSearchPaths(const PromotionSearchPaths&) = delete;
    PromotionSearchPaths& operator=(const PromotionSearchPaths&) = delete;
    ~PromotionSearchPaths() { removeSearchPaths(); }

    void removeSearchPaths();

private:
    std::vector<std::string> m_paths;
};

// The popup of a promotion: the offered pack against the usual one, and the countdown, if there is one.
// The search paths are its first base, so that they are in place when the next one loads the layout.
class IAPPromoUI final : private PromotionSearchPaths, public ShopUI {
public:
    IAPPromoUI(std::shared_ptr<IAPPromoManager> promotion, RewardCallback onDone);

    void showShopWithItems(const ShopCatalogue& catalogue) override;

private:
    void showPriceOffer(Node* offer) const;
    void showCoinsOffer(Node* offer) const;
    void startCountdown();
    void checkAndUpdatePromotionTimeStatus();
    void buyButtonCall();
    void onLeaving() override { removeSearchPaths(); }

    std::shared_ptr<IAPPromoManager> m_promotion;
    engine::Widget* m_buyButton;
};

} // namespace zx
