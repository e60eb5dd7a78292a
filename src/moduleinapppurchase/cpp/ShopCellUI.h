#pragma once

#include "engine/graph/Node.h"
#include "moduleinapppurchase/cpp/ShopItemModel.h"

namespace zx {

// A row of the main shop. `picture` counts from 0, for the smallest heap.
class ShopCellUI : public engine::Node {
public:
    ShopCellUI(const ShopItemModel& item, int picture, std::function<void()> onBuy);

    double getCellHeight() const { return height(); }
};

// A card of the small shop, likewise.
class MiniShopCellUI : public engine::Node {
public:
    MiniShopCellUI(const ShopItemModel& item, int picture, std::function<void()> onBuy);

    double getCellWidth() const { return width(); }
};

} // namespace zx
