#pragma once

#include "moduleinapppurchase/cpp/IAPHandler.h"
#include "moduleinapppurchase/cpp/ShopItemModel.h"

namespace zx {

// What buying a pack pays; nothing for an item that starts an offer, whose owner tells what it starts.
PurchaseGrants grantsOf(const ShopItemModel& item);

// What is for sale, largest amount first, and which of it each shop shows.
class ShopCatalogue {
public:
    ShopCatalogue() = default;
    // Rows that describe nothing that could be sold are left out.
    explicit ShopCatalogue(const engine::ValueList& rows);

    // Takes the store's prices, and drops for good what the store does not know.
    void applyProducts(const Products& products);

    const ShopItems& items() const { return m_items; }
    // In the order of the rows.
    const std::vector<std::string>& productIds() const { return m_productIds; }
    // Null when there is none.
    const ShopItemModel* findByObjectId(std::string_view objectId) const;

    // Up to six, largest first.
    ShopItems mainShopItems(ShopItemRewardType type) const;
    // Up to three coin packs, smallest first.
    ShopItems miniShopItems() const;

private:
    void loadData();
    void calculateAndSetFreePercent(ShopItemRewardType type);

    ShopItems m_items;
    std::vector<std::string> m_productIds;
};

} // namespace zx
