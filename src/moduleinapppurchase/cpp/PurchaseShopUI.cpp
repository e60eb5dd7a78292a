/*
 * Shows coin packs and gem packs on two shelves, of which one is visible at a time. The
 * constructor sets the texts and selects the starting tab, which needs only the layout;
 * showShopWithItems() fills both shelves once the catalogue is ready, so changing tabs afterwards
 * just switches what is visible.
 */
#include "moduleinapppurchase/cpp/PurchaseShopUI.h"

#include "core/common/Ui.h"
#include "core/localization/LocalizationHandler.h"
#include "moduleinapppurchase/cpp/ShopCellUI.h"

#include <algorithm>

namespace zx {
namespace {

constexpr double kCellGap = 10;
constexpr int kLargestPicture = 3;

struct Tab {
    eShopType type;
    std::string_view button;
    std::string_view selectedPicture;
    std::string_view restingPicture;
    std::string_view shelf;
};

constexpr Tab kCreditsTab{eShopType::Credits, "credits_button", "credits_tab_enabled", "credits_tab_disabled",
                          "credit_cells_layout"};
constexpr Tab kGemsTab{eShopType::Gems, "gems_button", "gems_tab_enabled", "gems_tab_disabled", "gem_cells_layout"};

} // namespace

PurchaseShopUI::PurchaseShopUI(RewardCallback onDone, eShopType tab) : ShopUI("PurchaseShopUI.csb", std::move(onDone)) {
    createUI();
    selectShop(tab);
}

void PurchaseShopUI::createUI() {
    ui::setText(this, "title_label", localized("shop_title"));
    ui::setText(this, "credits_label", localized("shop_buy_credit"));
    ui::setText(this, "gems_label", localized("shop_buy_gems"));
    // Each button copies its tab's type, because the list that `each` refers to is gone after the
    // loop.
    for (const Tab& each : {kCreditsTab, kGemsTab})
        onButton(each.button, [this, type = each.type] { selectShop(type); });
    onCloseButton("close_btn", [this] { closePopup(); });
}

void PurchaseShopUI::selectShop(eShopType tab) {
    for (const Tab& each : {kCreditsTab, kGemsTab}) {
        const bool isSelected = each.type == tab;
        ui::setVisible(this, each.selectedPicture, isSelected);
        ui::setVisible(this, each.restingPicture, !isSelected);
        ui::setVisible(this, each.shelf, isSelected);
        // The button of the open tab is disabled, so pressing it again has no effect.
        require<engine::Widget>(each.button)->setEnabled(!isSelected);
    }
}

void PurchaseShopUI::showShopWithItems(const ShopCatalogue& catalogue) {
    const ShopItems gems = catalogue.mainShopItems(ShopItemRewardType::Gems);
    addCells(kCreditsTab.shelf, catalogue.mainShopItems(ShopItemRewardType::Coins));
    addCells(kGemsTab.shelf, gems);
    std::ranges::for_each(gems, postContentView);
    reveal();
}

void PurchaseShopUI::addCells(std::string_view shelfName, const ShopItems& items) {
    Node* shelf = require(shelfName);
    // Cells are placed downwards from the top edge: on a shelf 500 high with cells 90 high, y runs
    // 400, 300, 200.
    double y = shelf->height();
    int smallerPacks = static_cast<int>(items.size());
    for (const ShopItemModel& item : items) {
        // The picture depends on how many packs follow in the list, up to the limit: five packs
        // get 3, 3, 2, 1 and 0.
        const int picture = std::min(--smallerPacks, kLargestPicture);
        auto* cell = shelf->add<ShopCellUI>(item, picture, [this, item] { purchaseItem(item); });
        y -= cell->getCellHeight() + kCellGap;
        cell->setY(y);
    }
}

} // namespace zx
