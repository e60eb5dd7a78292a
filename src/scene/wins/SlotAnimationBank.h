#pragma once

#include "engine/animation/Skeleton.h"
#include "scene/wins/CircularWinBorderAnimationView.h"

#include <array>

namespace zx {

// Makes the skeletons and win borders that are shown over the reels.
class SlotAnimationBank {
public:
    // An animation that the file lacks leaves a breadcrumb, and completes on the next frame.
    static engine::Skeleton* createSkeletonAnimation(const std::string& file, engine::Vec2 position,
                                                     engine::Node* parent, int zOrder, const std::string& animation,
                                                     bool loop);
    static bool isSkeletonAnimationFoundInFile(const std::string& file, const std::string& animation);

    // The two halves of a border, round the block whose topmost cell is centred on `position`.
    static std::array<IWinBorderAnimationView*, 2>
    createWinBorderAnimationsForSpinItem(const CircularWinBorderAnimationData& data, engine::Node* parent,
                                         engine::Vec2 position, const WinBorderCourse& course);
};

} // namespace zx
