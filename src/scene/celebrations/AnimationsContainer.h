#pragma once

#include "core/common/Ui.h"
#include "engine/graph/Node.h"

namespace engine {
class ParticleSystem;
}

namespace zx {

struct IconFlyAnimationEvent;

// The front door of the game's celebrations. As a node, it is one flight of coins or gems.
class AnimationsContainer : public engine::Node {
public:
    static void addSearchPath();

    // Flies the event's icons to its target, above everything else on `host`.
    static void playCollectAnimation(engine::Node* host, const IconFlyAnimationEvent& event);
    // Rolls the label's old text away and the number in, as the layout animates its "nodeFrom" and "nodeTo".
    static void playNumberUpdateAnimation(ui::FittedLabel& label, std::int64_t number, std::string_view layout,
                                          double speed);

private:
    void startFlight(const IconFlyAnimationEvent& event);
    void launchIcon(const IconFlyAnimationEvent& event, int index);
    void onIconArrived();

    int m_iconsInFlight = 0;
    engine::ParticleSystem* m_glow = nullptr;
};

} // namespace zx
