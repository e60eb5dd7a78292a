#pragma once

#include "slotengine/level/assets/TileViewProperties.h"

namespace zx {

// A light that runs round a block of cells. Along each edge and corner it first takes the "begin" frames to get
// across, and then the "ending" frames to fade while the next piece has begun.
struct CircularWinBorderAnimationData {
    std::string animationName;
    int lineBeginFrames = 0;
    int lineEndingFrames = 0;
    int curveBeginFrames = 0;
    int curveEndingFrames = 0;
};

using WinAnimationsData = std::map<WinBorderAnimationId, CircularWinBorderAnimationData>;

// The win borders that "data/WinAnimations.json" describes.
class WinAnimationsManager {
public:
    WinAnimationsManager();

    // Null for a border that the file does not describe.
    const CircularWinBorderAnimationData* getWinBorderAnimationDataById(WinBorderAnimationId id) const;

private:
    WinAnimationsData m_borders;
};

} // namespace zx
