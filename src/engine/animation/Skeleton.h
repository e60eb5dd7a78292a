#pragma once

#include "engine/animation/Timeline.h"
#include "engine/graph/Node.h"

namespace engine {

// An animated figure, centred on its position: a node tree with named sections, from NAME.json and NAME.atlas.
class Skeleton : public Node {
public:
    // Missing or broken files give a logged error and an empty figure.
    explicit Skeleton(std::string_view name = {});

    bool hasAnimation(std::string_view animation) const { return m_timeline->hasSection(animation); }
    double animationSeconds(std::string_view animation) const { return m_timeline->sectionSeconds(animation); }
    // An animation that the figure lacks quietly completes on the next step.
    void play(std::string_view animation, Playback playback = Playback::Once);
    void setSpeed(double speed) { m_timeline->setSpeed(speed); }

    // Called when an animation, or a loop of it, completes, visible or not.
    void setCompleteCallback(std::function<void()> callback) { m_timeline->setLastFrameCallback(std::move(callback)); }

private:
    Ref<Timeline> m_timeline;
};

} // namespace engine
