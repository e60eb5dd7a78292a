/*
 * Pins a layer to a top corner and scales it by screen width over design width, at most 1, so wide
 * screens never enlarge it.
 */
#include "core/common/CornerLayer.h"

#include "core/common/AppEvents.h"
#include "core/common/ResolutionSelector.h"

namespace zx {

CornerLayer::CornerLayer(Side side) {
    setAnchor({side == Side::Left ? 0.0 : 1.0, 1});
    setScale(std::min(1.0, width() / ResolutionSelector::m_designResolutionSize.width));
}

BadgeCorner::BadgeCorner() : CornerLayer(Side::Left) {
    keep(engine::listen(kNotificationBadge, kDefaultPriority, [this](bool shown) { m_isBadgeShowing = shown; }));
}

} // namespace zx
