/*
 * Compares the number of children with the last one seen, dispatching kPopupShown when it has
 * grown and kPopupHidden otherwise, with the layer itself as the argument.
 */
#include "scene/hud/PopupLayer.h"

#include "core/common/AppEvents.h"
#include "core/common/ViewManager.h"

namespace zx {

PopupLayer::PopupLayer() {
    setName(ViewManager::POPUP_LAYER_NAME);
}

void PopupLayer::onChildrenChanged() {
    const bool hasGrown = children().size() > m_popupCount;
    m_popupCount = children().size();
    engine::dispatch(hasGrown ? kPopupShown : kPopupHidden, this);
}

} // namespace zx
