#pragma once

#include "engine/ui/ScrollView.h"

#include <deque>

namespace zx {

// A strip of items that drifts left without end, and that the player may drag and fling either way. The content is
// vast; the few items are carried round to wherever the view has got to.
class CircularScroller final : public engine::ScrollView {
public:
    // `itemSpacing` is from one item's left edge to the next one's.
    CircularScroller(engine::Size viewSize, std::deque<engine::Node*> items, double itemSpacing);

private:
    void update(double seconds) override;
    void startInertia(double velocity) override;

    // How much of the way is still to go: 100 at the left end, 0 at the right.
    double getScrollerPercentage() const { return 100 - percent(); }
    void scrollLeft();
    void positionItemsAtCenter();
    void onScrollCallback();

    // Leftmost first.
    std::deque<engine::Node*> m_items;
    double m_itemSpacing;
};

} // namespace zx
