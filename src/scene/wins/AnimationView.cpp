/*
 * Prepares one show, play, hide sequence in the constructor and runs that same action each time
 * play() is called.
 */
#include "scene/wins/AnimationView.h"

#include "engine/actions/Actions.h"

namespace zx {

using namespace engine;

std::vector<FrameRef> AnimationView::loadFrames(const std::string& sheet, int count, const std::string& framePrefix) {
    spriteFrames().addSheet(sheet);
    std::vector<FrameRef> frames;
    // File numbers start at 1. A frame that does not load is left out, so the list can be shorter
    // than count, or empty.
    for (int i = 1; i <= count; ++i)
        if (FrameRef frame = loadFrame(fmt::format("{}{}.png", framePrefix, i)))
            frames.push_back(std::move(frame));
    return frames;
}

AnimationView::AnimationView(std::vector<FrameRef> frames, double secondsPerFrame)
    : m_animation(act::sequence({act::show(), act::playFrames(std::move(frames), secondsPerFrame), act::hide()})) {
    setVisible(false);
}

void AnimationView::play() {
    runAction(m_animation);
}

} // namespace zx
