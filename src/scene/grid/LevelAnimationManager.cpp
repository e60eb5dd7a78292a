/*
 * Keeps a timeline for each reel and each kind of decoration, cloned from the layout by init, and
 * plays and rewinds them as reels spin, stop and win. Later calls reach a timeline through find,
 * so a kind that init left out is passed over without an error. Stopping means pausing at 0, which
 * puts the decoration back to its start.
 */
#include "scene/grid/LevelAnimationManager.h"

#include "engine/animation/Layout.h"
#include "engine/base/Log.h"
#include "services/catalogue/ReelLights.h"

namespace zx {
namespace {

constexpr const auto& kNames = ReelLights::kNames;

} // namespace

void LevelAnimationManager::init(engine::Node* root, int reelCount) {
    // Clearing first lets init be called again for another layout: the clones are appended, and
    // reels would otherwise find the old ones.
    reset();
    for (const Kind kind : {Idle, ReelSpin, ReelStop, Win})
        if (const engine::Node* layer = root ? root->child(kNames[kind].layer) : nullptr)
            initActionTimelines(kind, *layer, reelCount);
}

// The first reel's timeline is the template for all.
void LevelAnimationManager::initActionTimelines(Kind kind, const engine::Node& layer, int reelCount) {
    const auto playsAnimation = [](const engine::Node& node, std::string_view animation) {
        const engine::Timeline* timeline = engine::nestedTimeline(&node);
        return timeline && timeline->hasSection(animation);
    };
    // One fault drops this kind for all reels, while the other kinds still load. The check comes
    // first because the children are used below without a null test.
    if (const std::optional<std::string> fault = ReelLights::fault(layer, kind, reelCount, playsAnimation)) {
        engine::log::error("GridLayer.csb: {}", *fault);
        return;
    }
    const engine::Timeline* original = engine::nestedTimeline(layer.child("0"));
    for (int reel = 0; reel < reelCount; ++reel) {
        const auto& timeline = m_timelines[kind].emplace_back(original->clone());
        layer.child(std::to_string(reel))->runAction(timeline);
        timeline->pauseAt(0);
    }
}

void LevelAnimationManager::stopPlayingAnimationsAndStartReelSpinsAnimations() {
    for (const Kind kind : {Win, Idle, ReelStop})
        stopAll(kind);
    startAll(ReelSpin);
}

void LevelAnimationManager::startReelStopAnimationSequence(int reel) {
    stopAnimationIfDefined(ReelSpin, reel);
    const auto backToIdle = [this, reel] {
        stopAnimationIfDefined(ReelStop, reel);
        startAnimationIfDefined(Idle, reel);
    };
    // Without a stop timeline the reel goes idle at once instead of waiting for an end that never
    // comes.
    if (engine::Timeline* stop = find(ReelStop, reel))
        stop->playThen(kNames[ReelStop].animation, backToIdle);
    else
        backToIdle();
}

void LevelAnimationManager::stopPlayingAnimationsAndStartWinAnimation() {
    stopAll(ReelStop);
    stopAll(Idle);
    startAll(Win);
}

// Gives null past the end, as for a kind with no timelines; a negative reel is not caught.
engine::Timeline* LevelAnimationManager::find(Kind kind, int reel) const {
    return reel < std::ssize(m_timelines[kind]) ? m_timelines[kind][reel].get() : nullptr;
}

void LevelAnimationManager::startAnimationIfDefined(Kind kind, int reel) {
    if (engine::Timeline* timeline = find(kind, reel))
        timeline->play(kNames[kind].animation, engine::Playback::Loop);
}

void LevelAnimationManager::stopAnimationIfDefined(Kind kind, int reel) {
    if (engine::Timeline* timeline = find(kind, reel))
        timeline->pauseAt(0);
}

void LevelAnimationManager::startAll(Kind kind) {
    for (int reel = 0; reel < std::ssize(m_timelines[kind]); ++reel)
        startAnimationIfDefined(kind, reel);
}

void LevelAnimationManager::stopAll(Kind kind) {
    for (int reel = 0; reel < std::ssize(m_timelines[kind]); ++reel)
        stopAnimationIfDefined(kind, reel);
}

} // namespace zx
