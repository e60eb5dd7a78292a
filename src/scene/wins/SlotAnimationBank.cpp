/*
 * Creates skeletons and win borders as children of a parent given by the caller, starts the
 * skeletons, and hands back plain pointers. The borders are only placed here; the caller has to
 * start them.
 */
#include "scene/wins/SlotAnimationBank.h"

#include "core/analytics/AnalyticsHandler.h"

namespace zx {

using namespace engine;

Skeleton* SlotAnimationBank::createSkeletonAnimation(const std::string& file, Vec2 position, Node* parent, int zOrder,
                                                     const std::string& animation, bool loop) {
    auto* skeleton = create<Skeleton>(file);
    skeleton->setName(file);
    skeleton->setPosition(position);
    parent->addChild(skeleton, zOrder);
    if (!skeleton->hasAnimation(animation))
        AnalyticsHandler::postCrashlyticsCustomLog("Animation with name " + animation +
                                                   " was not found in the animation file " + file);
    skeleton->play(animation, loop ? Playback::Loop : Playback::Once);
    return skeleton;
}

bool SlotAnimationBank::isSkeletonAnimationFoundInFile(const std::string& file, const std::string& animation) {
    // This skeleton is made just for the question and is given no parent.
    return create<Skeleton>(file)->hasAnimation(animation);
}

std::array<IWinBorderAnimationView*, 2>
SlotAnimationBank::createWinBorderAnimationsForSpinItem(const CircularWinBorderAnimationData& data, Node* parent,
                                                        Vec2 position, const WinBorderCourse& course) {
    const auto addHalf = [&](double rotation) {
        auto* half = parent->add<CircularWinBorderAnimationView>(data, course);
        // Each half is centred on its block, so it moves down from the topmost cell by half the
        // remaining rows: 3 rows of height 100 give (3 - 1) * 100 / 2 = 100.
        half->setPosition(position - Vec2{0, (course.rows - 1) * course.cellSize.height / 2});
        half->setRotation(rotation);
        return half;
    };
    return {addHalf(0), addHalf(180)};
}

} // namespace zx
