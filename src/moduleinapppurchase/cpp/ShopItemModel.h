#pragma once

#include "core/common/Currency.h"

#include <string>
#include <vector>

namespace zx {

// Beware: the first two are numbered the other way round in Currency.
enum class ShopItemRewardType { Gems = 0, Coins = 1, SpecialOffer = 2 };

constexpr Currency shopItemRewardTypeToCurrency(ShopItemRewardType type) {
    return type == ShopItemRewardType::Gems ? Currency::Gems : Currency::Coins;
}

// One entry of the catalogue.
struct ShopItemModel {
    // From the backend's row
    // The name by which other modules know the item.
    std::string m_objectId;
    // The name by which the store knows it.
    std::string m_productId;
    ShopItemRewardType m_rewardType = ShopItemRewardType::Coins;
    std::int64_t m_rewardAmount = 0;
    bool m_isShop = true;
    bool m_isMiniShop = false;
    bool m_isBestValue = false;
    bool m_isPopular = false;

    // From the store
    std::string m_currencyCode;
    std::string m_currencySymbol;
    float m_price = 12999.33984375f;
    std::string m_priceText;
    // The saving against the cheapest pack, a multiple of 5.
    float m_freePercent = 0;
};

using ShopItems = std::vector<ShopItemModel>;

} // namespace zx
