/*
 * Turns the backend's rows into items for sale, joins them with the store's prices and picks what
 * each shop shows. The constructor parses the rows, and applyProducts later prices the items and
 * drops those the store does not list. Both end in loadData, which works out the savings and sorts
 * by amount. The shelf methods rely on that order: they copy from the front of the list until the
 * shelf is full.
 */
#include "moduleinapppurchase/cpp/ShopCatalogue.h"

#include "core/common/CommonModuleUtils.h"
#include "core/config/RemoteClass.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace zx {
namespace {

constexpr std::size_t kMainShopCapacity = 6;
constexpr std::size_t kMiniShopCapacity = 3;
constexpr float kPercentStep = 5;

// Upper and lower case count as the same. Any other text gives no type, and parseItem then rejects
// the whole row.
std::optional<ShopItemRewardType> rewardTypeOf(const engine::Value& row) {
    const std::string text = CommonModuleUtils::toLower(row["RewardType"].asString());
    if (text == "coins")
        return ShopItemRewardType::Coins;
    if (text == "gems")
        return ShopItemRewardType::Gems;
    if (text == "special_offer")
        return ShopItemRewardType::SpecialOffer;
    return std::nullopt;
}

std::optional<ShopItemModel> parseItem(const engine::Value& row) {
    const auto type = rewardTypeOf(row);
    const std::string productId = row["ProductID_Android"].asString();
    if (!type || productId.empty())
        return std::nullopt;
    // A row with no "Shop" field counts as part of the main shop, so an item is kept out of it
    // only by a field that says so.
    return ShopItemModel{.m_objectId = row["objectId"].asString(),
                         .m_productId = productId,
                         .m_rewardType = *type,
                         .m_rewardAmount = row["RewardAmount"].asInt64(),
                         .m_isShop = !row.contains("Shop") || row["Shop"].asBool(),
                         .m_isMiniShop = row["MiniShop"].asBool(),
                         .m_isBestValue = row["IsBestValue"].asBool(),
                         .m_isPopular = row["IsPopular"].asBool()};
}

void setPrice(ShopItemModel& item, const Product& product) {
    item.m_currencyCode = product.m_currencyCode;
    item.m_currencySymbol = product.m_currencySymbol;
    // A numeric price of 0 is taken as not given, and the number is read from the price text
    // instead. The savings are worked out from this number, not from the text.
    item.m_price =
        product.m_price != 0 ? product.m_price : CommonModuleUtils::getFloatFromPriceString(product.m_priceStr);
    // The fonts do not have every currency's sign.
    item.m_priceText =
        item.m_currencyCode == "USD" ? product.m_priceStr : fmt::format("{} {:.2f}", item.m_currencyCode, item.m_price);
}

// What the item saves against buying the same amount at the reference's unit price, rounded to the
// nearest 5. With a reference of 100 coins for 1.00, a pack of 1000 for 7.80 has a full price of
// 10.00, so it saves 22 %; 22 / 5 rounds to 4, which gives 20. The reference's amount must not be
// 0, since it is a divisor.
float freePercent(const ShopItemModel& item, const ShopItemModel& reference) {
    const float unitPrice = reference.m_price / static_cast<float>(reference.m_rewardAmount);
    const float fullPrice = unitPrice * static_cast<float>(item.m_rewardAmount);
    // An amount of 0 or a reference that costs nothing makes the full price 0, which must not
    // reach the division below.
    if (fullPrice <= 0)
        return 0;
    // A pack that is dearer per unit than the reference would come out negative, and is shown as
    // no saving.
    return std::max(0.0f, std::round((fullPrice - item.m_price) * 100 / fullPrice / kPercentStep) * kPercentStep);
}

// Appends to what the shelf already holds, in the order of the items, so a second call tops up the
// first. It does not look for duplicates: the predicates of two calls on one shelf must not both
// accept the same item.
template <class Predicate>
void fillUp(ShopItems& shelf, std::size_t capacity, const ShopItems& items, Predicate fits) {
    for (const ShopItemModel& item : items)
        if (shelf.size() < capacity && fits(item))
            shelf.push_back(item);
}

} // namespace

ShopCatalogue::ShopCatalogue(const engine::ValueList& rows) {
    RowFaults faults("InAppPurchase", engine::log::Level::Warning);
    for (std::size_t index = 0; index < rows.size(); ++index) {
        if (const auto item = parseItem(rows[index])) {
            m_items.push_back(*item);
            // Kept apart from the items, since sorting and applyProducts change those, while this
            // list stays as the rows gave it.
            m_productIds.push_back(item->m_productId);
        } else {
            faults.add(index,
                       fmt::format("(\"{}\") lacks a product or a reward type", rows[index]["objectId"].asString()));
        }
    }
    // Sorts the items before the store has answered; the savings are worked out again once
    // applyProducts has set the prices.
    loadData();
}

void ShopCatalogue::applyProducts(const Products& products) {
    // Has to come before the loop, whose at() would throw for a product that the store did not
    // return.
    std::erase_if(m_items, [&](const ShopItemModel& item) { return !products.contains(item.m_productId); });
    for (ShopItemModel& item : m_items)
        setPrice(item, products.at(item.m_productId));
    // Runs after the last price is set, because each saving depends on which pack is the cheapest.
    loadData();
}

// Special offers are not compared, so their saving stays 0. The sort is stable: items of equal
// amount keep the order of the rows.
void ShopCatalogue::loadData() {
    calculateAndSetFreePercent(ShopItemRewardType::Coins);
    calculateAndSetFreePercent(ShopItemRewardType::Gems);
    std::ranges::stable_sort(m_items, std::greater(), &ShopItemModel::m_rewardAmount);
}

// Compares packs of one type only, and only those that some shop shows, so a hidden cheap item
// cannot become the reference.
void ShopCatalogue::calculateAndSetFreePercent(ShopItemRewardType type) {
    const auto isListed = [type](const ShopItemModel& item) {
        return item.m_rewardType == type && (item.m_isShop || item.m_isMiniShop);
    };
    const ShopItemModel* cheapest = nullptr;
    // The lowest price wins, not the lowest unit price, and the first of equals is kept. The
    // amount must be above 0, as freePercent divides by it.
    for (const ShopItemModel& item : m_items)
        if (isListed(item) && item.m_rewardAmount > 0 && (!cheapest || item.m_price < cheapest->m_price))
            cheapest = &item;
    // The reference compared with itself comes to 0. When no listed pack has a positive amount
    // there is no reference, and all listed ones get 0.
    for (ShopItemModel& item : m_items)
        if (isListed(item))
            item.m_freePercent = cheapest ? freePercent(item, *cheapest) : 0;
}

PurchaseGrants grantsOf(const ShopItemModel& item) {
    switch (item.m_rewardType) {
    case ShopItemRewardType::Coins: return {{"coins", item.m_rewardAmount}};
    case ShopItemRewardType::Gems: return {{"gems", item.m_rewardAmount}};
    case ShopItemRewardType::SpecialOffer: return {};
    }
    return {};
}

// The pointer leads into m_items, so it must not be kept across applyProducts, which erases and
// reorders them.
const ShopItemModel* ShopCatalogue::findByObjectId(std::string_view objectId) const {
    const auto found = std::ranges::find(m_items, objectId, &ShopItemModel::m_objectId);
    return found == m_items.end() ? nullptr : &*found;
}

// As the items run from the largest down, a full shelf leaves out the smallest: of eight coin
// packs, the last two are missing.
ShopItems ShopCatalogue::mainShopItems(ShopItemRewardType type) const {
    ShopItems shelf;
    fillUp(shelf, kMainShopCapacity, m_items,
           [type](const ShopItemModel& item) { return item.m_rewardType == type && item.m_isShop; });
    return shelf;
}

ShopItems ShopCatalogue::miniShopItems() const {
    ShopItems shelf;
    fillUp(shelf, kMiniShopCapacity, m_items, [](const ShopItemModel& item) {
        return item.m_rewardType == ShopItemRewardType::Coins && item.m_isMiniShop;
    });
    // Free places go to the largest packs of the main shop. Those marked for the small shop are
    // excluded, because the first pass has already considered them.
    fillUp(shelf, kMiniShopCapacity, m_items, [](const ShopItemModel& item) {
        return item.m_rewardType == ShopItemRewardType::Coins && item.m_isShop && !item.m_isMiniShop;
    });
    // The passes leave their packs one after the other: 500 and 100 from the first and 1000 from
    // the second become 100, 500, 1000.
    std::ranges::stable_sort(shelf, {}, &ShopItemModel::m_rewardAmount);
    return shelf;
}

} // namespace zx
