#pragma once

#include "engine/animation/Timeline.h"
#include "engine/graph/Node.h"
#include "services/catalogue/ReelLights.h"

#include <array>

namespace zx {

// Runs the decoration that a grid layout may have for each reel: a loop while it is idle, one while it spins, a
// one-shot when it stops and a loop while wins are shown. Whatever the layout lacks is left out.
class LevelAnimationManager {
public:
    static constexpr std::string_view LevelAnimationLayerName = ReelLights::kLayerName;

    // The root may be null.
    void init(engine::Node* root, int reelCount);
    void reset() { m_timelines = {}; }

    void startAllIldeAnimations() { startAll(Idle); }
    void stopPlayingAnimationsAndStartReelSpinsAnimations();
    // Ends the reel's spin loop, plays its stop and goes back to idle.
    void startReelStopAnimationSequence(int reel);
    void stopPlayingAnimationsAndStartWinAnimation();

private:
    using Kind = ReelLights::Kind;
    using enum ReelLights::Kind;

    void initActionTimelines(Kind kind, const engine::Node& layer, int reelCount);
    engine::Timeline* find(Kind kind, int reel) const;
    void startAnimationIfDefined(Kind kind, int reel);
    void stopAnimationIfDefined(Kind kind, int reel);
    void startAll(Kind kind);
    void stopAll(Kind kind);

    // For each kind, one for each reel.
    std::array<std::vector<engine::Ref<engine::Timeline>>, KindCount> m_timelines;
};

} // namespace zx
