/*
 * Plays a badge from its layout file and removes it at the timeline's last frame, announcing both
 * ends to the other modules. The layout must be loaded before the badge can be ended, since ending
 * uses the timeline.
 */
#include "core/common/NotificationBadgeLayer.h"

#include "core/common/AppEvents.h"
#include "core/common/Ui.h"
#include "engine/animation/Layout.h"

namespace zx {

bool NotificationBadgeLayer::initWithFile(std::string_view layoutFile) {
    m_layout = ui::addScreenLayout(this, layoutFile);
    m_timeline = engine::runTimeline(m_layout, layoutFile);
    m_timeline->setLastFrameCallback(engine::whileAlive(this, [this] { notificationDisplayCompleted(); }));
    return m_timeline->duration() > 0;
}

void NotificationBadgeLayer::fillTextAndSetBounds(engine::Node* parent, std::string_view labelName,
                                                  std::string_view boundsName, std::string_view text) {
    ui::setText(parent, labelName, text, boundsName);
}

void NotificationBadgeLayer::notificationDisplayCompleted() {
    engine::dispatch(kNotificationBadge, false);
    // Cleared so that no further last frame ends the badge twice.
    m_timeline->setLastFrameCallback({});
    engine::invokeOnce(m_onCompleted);
    removeAllChildren();
    // Last, because leaving the parent may release this layer.
    removeFromParent();
}

void NotificationBadgeLayer::onEnter() {
    engine::dispatch(kNotificationBadge, true);
}

} // namespace zx
