/*
 * Builds the two kinds of shop cell out of a layout file and one catalogue item. Each constructor
 * first calls buildCell, which loads the layout and fills the parts that both kinds share, then
 * sets its own labels and pictures. That order matters, since the nodes looked up by name come
 * from the layout.
 */
#include "moduleinapppurchase/cpp/ShopCellUI.h"

#include "core/common/TextUtils.h"
#include "core/common/Ui.h"
#include "core/localization/LocalizationHandler.h"
#include "engine/animation/Layout.h"
#include "engine/graph/Sprite.h"

#include <fmt/format.h>

namespace zx {
namespace {

constexpr int kMiniShopPictures = 3;

// What both kinds of cell have. The cell is named after its item, and takes the size of its body.
void buildCell(engine::Node& cell, std::string_view layoutFile, std::string_view body, const ShopItemModel& item,
               std::function<void()> onBuy) {
    if (engine::Node* layout = engine::loadLayout(layoutFile))
        cell.addChild(layout);
    cell.setName(item.m_objectId);
    cell.setSize(cell.require(body)->size());
    // A saving of 0 hides the sale background, though the constructors still write the sale label.
    ui::setVisible(&cell, "sale_bg", item.m_freePercent != 0);
    ui::setText(&cell, "buy_button_label", item.m_priceText);
    ui::onClick(&cell, "buy_button", std::move(onBuy));
}

} // namespace

ShopCellUI::ShopCellUI(const ShopItemModel& item, int picture, std::function<void()> onBuy) {
    buildCell(*this, "PurchaseShopCellUI.csb", "inapp_cell_bg", item, std::move(onBuy));
    ui::setVisible(this, "most_popular", item.m_isPopular);
    ui::setVisible(this, "best_value", item.m_isBestValue);
    ui::setText(this, "sale_label", fmt::format("{:.0f} %", item.m_freePercent));
    ui::setText(this, "free_label", localized("shop_free"));
    ui::setText(this, "amount_label", TextUtils::formatWithCommas(item.m_rewardAmount));
    const bool isCoins = item.m_rewardType == ShopItemRewardType::Coins;
    auto* image = require<engine::Sprite>("currency_image");
    // Anything but coins takes a numbered gem image: picture 2 gives iap_gem_2.png.
    image->setImage(isCoins ? "inapp_Coin_image.png" : fmt::format("iap_gem_{}.png", picture));
    // The first coin pack keeps the plain image. From picture 1 on, a heap in the layout replaces
    // it: picture 2 hides the image and shows coin_heap_2.
    if (isCoins && picture > 0) {
        image->setVisible(false);
        ui::setVisible(this, fmt::format("coin_heap_{}", picture), true);
    }
}

MiniShopCellUI::MiniShopCellUI(const ShopItemModel& item, int picture, std::function<void()> onBuy) {
    buildCell(*this, "MiniShopCellUI.csb", "bg", item, std::move(onBuy));
    // Shows one of coin_0 to coin_2 and hides the others; a picture outside 0 to 2 hides them all.
    for (int i = 0; i < kMiniShopPictures; ++i)
        ui::setVisible(this, fmt::format("coin_{}", i), i == picture);
    ui::setText(this, "credits_label", TextUtils::formatWithCommas(item.m_rewardAmount));
    // The saving is a multiple of 5, so printing no decimals loses nothing: 20 becomes "-20%".
    ui::setText(this, "sale_label", fmt::format("-{:.0f}%", item.m_freePercent));
}

} // namespace zx
