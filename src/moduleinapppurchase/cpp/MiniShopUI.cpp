/*
 * Lays the catalogue's mini shop packs out in a row, each with its own purchase callback, and
 * reports each as viewed. Its main shop button hands the caller's callback on to the larger popup.
 */
#include "moduleinapppurchase/cpp/MiniShopUI.h"

#include "core/common/Ui.h"
#include "core/localization/LocalizationHandler.h"
#include "moduleinapppurchase/cpp/PurchaseShopHandler.h"
#include "moduleinapppurchase/cpp/ShopCellUI.h"

namespace zx {
namespace {

constexpr double kCellGap = 13;

} // namespace

MiniShopUI::MiniShopUI(RewardCallback onDone) : ShopUI("MiniShopUI.csb", std::move(onDone)) {
    ui::setText(this, "title_label", localized("shop_mini_title"));
    ui::setText(this, "shop_btn_label", localized("shop_mini_shop"));
    onButton("shop_btn", [this] { openMainShop(); });
    onCloseButton("close_btn", [this] { closePopup(); });
}

void MiniShopUI::showShopWithItems(const ShopCatalogue& catalogue) {
    Node* shelf = require("cells_layout");
    int index = 0;
    for (const ShopItemModel& item : catalogue.miniShopItems()) {
        auto* cell = shelf->add<MiniShopCellUI>(item, index, [this, item] { purchaseItem(item); });
        // With cells 200 wide the positions are 0, 213 and 426.
        cell->setX(index++ * (cell->getCellWidth() + kCellGap));
        postContentView(item);
    }
    reveal();
}

// The main shop comes before this one goes, so that the popup layer is never empty in between.
void MiniShopUI::openMainShop() {
    // takeCallback() passes the duty to answer to the main shop, so this popup closes without
    // answering.
    PurchaseShopHandler::showPurchaseShopUI(parent(), takeCallback());
    closeNow();
}

} // namespace zx
