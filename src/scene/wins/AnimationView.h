#pragma once

#include "engine/graph/Sprite.h"

namespace zx {

// A sprite that is hidden except while it plays through its frames.
class AnimationView : public engine::Sprite {
public:
    // The frames are framePrefix + "1.png" and onwards, from the given sheet.
    static std::vector<engine::FrameRef> loadFrames(const std::string& sheet, int count,
                                                    const std::string& framePrefix);

    AnimationView(std::vector<engine::FrameRef> frames, double secondsPerFrame);

    void play();

private:
    engine::ActionRef m_animation;
};

} // namespace zx
