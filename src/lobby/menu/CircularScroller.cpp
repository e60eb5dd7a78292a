#include "lobby/menu/CircularScroller.h"

#include <algorithm>

namespace zx {

using namespace engine;

namespace {

constexpr double kSpacingsOfContent = 100'000;
// Points a second.
constexpr double kDriftSpeed = 110;
constexpr double kSlowestSpeed = kDriftSpeed / 2;
constexpr double kEndZonePercent = 0.1;

} // namespace

CircularScroller::CircularScroller(Size viewSize, std::deque<Node*> items, double itemSpacing)
    : m_items(std::move(items)), m_itemSpacing(itemSpacing) {
    setName("CircularScroller");
    setDirection(Direction::Horizontal);
    setSize(viewSize);
    setInnerSize({itemSpacing * kSpacingsOfContent, 0});
    for (Node* item : m_items)
        addChild(item);
    positionItemsAtCenter();
    scrollLeft();
    setScrollCallback([this](ScrollEvent) { onScrollCallback(); });
}

void CircularScroller::update(double seconds) {
    const double before = offset().x;
    ScrollView::update(seconds);
    if (isHeld())
        return;
    const double toGo = getScrollerPercentage();
    if (toGo < kEndZonePercent || toGo > 100 - kEndZonePercent) {
        positionItemsAtCenter();
        scrollLeft();
    } else if (std::abs(offset().x - before) < kSlowestSpeed * seconds) {
        scrollLeft();
    }
}

// Slowing evenly to rest in a second covers half of what the starting speed would.
void CircularScroller::startInertia(double velocity) {
    constexpr double kFlingSeconds = 1;
    scrollTo({offset().x + velocity * kFlingSeconds / 2, offset().y}, kFlingSeconds, Easing::QuadOut);
}

void CircularScroller::scrollLeft() {
    const double rightEnd = width() - innerSize().width;
    scrollTo({rightEnd, offset().y}, (offset().x - rightEnd) / kDriftSpeed);
}

void CircularScroller::positionItemsAtCenter() {
    // The items go first, so that the jump finds them in place and carries none round.
    double x = (innerSize().width - width()) / 2;
    for (Node* item : m_items)
        item->setPosition({std::exchange(x, x + m_itemSpacing), 0});
    jumpToPercent(50);
}

void CircularScroller::onScrollCallback() {
    if (m_items.empty())
        return;
    const double rowLength = static_cast<double>(m_items.size()) * m_itemSpacing;
    const double viewLeft = -offset().x;
    // Only one way in a call: a row shorter than the view has a gap at one end or the other, whatever is done.
    if (viewLeft + width() > m_items.back()->x() + m_itemSpacing) {
        while (viewLeft + width() > m_items.back()->x() + m_itemSpacing) {
            std::rotate(m_items.begin(), m_items.begin() + 1, m_items.end());
            m_items.back()->setX(m_items.back()->x() + rowLength);
        }
    } else {
        while (viewLeft < m_items.front()->x()) {
            std::rotate(m_items.begin(), m_items.end() - 1, m_items.end());
            m_items.front()->setX(m_items.front()->x() - rowLength);
        }
    }
}

} // namespace zx
