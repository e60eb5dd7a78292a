#pragma once

#include "engine/animation/Timeline.h"
#include "engine/graph/Layer.h"

namespace zx {

// The base of the badges that slide in over the game, say one thing and leave when their timeline ends.
// It announces its coming and going with kNotificationBadge, so that badges can take turns.
class NotificationBadgeLayer : public engine::Layer {
public:
    void setCompletionCallback(std::function<void()> callback) { m_onCompleted = std::move(callback); }

protected:
    // The subclass then plays the timeline. False when the file has none.
    bool initWithFile(std::string_view layoutFile);
    engine::Node* layout() const { return m_layout; }
    engine::Timeline* timeline() const { return m_timeline; }

    static void fillTextAndSetBounds(engine::Node* parent, std::string_view labelName, std::string_view boundsName,
                                     std::string_view text);
    // Ends the badge. The timeline's last frame calls it.
    void notificationDisplayCompleted();

    void onEnter() override;

private:
    engine::Ref<engine::Node> m_layout;
    engine::Ref<engine::Timeline> m_timeline;
    std::function<void()> m_onCompleted;
};

} // namespace zx
