#pragma once

#include "engine/animation/Skeleton.h"
#include "scene/grid/SpinItem.h"
#include "scene/wins/WinAnimationsManager.h"

namespace zx {

class IWinBorderAnimationView;

// Plays the win animations of single symbols: the programmatic effects, the skeletons that stand in for symbols, and
// the borders.
class GridAnimationManager {
public:
    GridAnimationManager();
    ~GridAnimationManager();

    // The grid's scale.
    void setAnimationScale(double scale) { m_animationScale = scale; }

    // Effects, which run until they are stopped
    void playAnimationEffectById(engine::Node* node, ProgrammaticAnimationId id) const;
    // On the item's skeleton, if one stands in for it.
    void playAnimationsForSpinItem(SpinItem* item);
    void stopAllWinAnimations();

    // Skeletons
    engine::Skeleton* createSkeletonAnimation(const std::string& file, engine::Vec2 position, engine::Node* parent,
                                              int zOrder, const std::string& animationName, bool loop) const;
    // An item's first mapping stays.
    void mapSpinItemToSpineAnimation(SpinItem* item, engine::Skeleton* animation);
    bool isSpinItemMapped(const SpinItem* item) const { return findMapping(item) != m_mappings.end(); }
    // Null for an item that is not mapped.
    engine::Skeleton* getSpineAnimationForSpinItem(const SpinItem* item) const;
    void stopSpineAnimationOfSpinItem(const SpinItem* item);
    // Leaves the skeletons themselves alone.
    void clearSpinItemToSpineAnimationMapping();

    // Borders. The position is the centre of the topmost of the cells covered.
    void playWinBorderAnimationsForSpinItem(engine::Node* parent, engine::Vec2 position, const SpinItem* item,
                                            engine::Size cellSize, double duration, int rowsCovered, bool loop);
    void stopAllWinBorderAnimations();

private:
    struct Mapping {
        engine::Ref<SpinItem> item;
        engine::Ref<engine::Skeleton> animation;
    };

    std::vector<Mapping>::const_iterator findMapping(const SpinItem* item) const;

    double m_animationScale = 1;
    WinAnimationsManager m_winAnimations;
    std::vector<engine::WeakRef<engine::Node>> m_animated;
    std::vector<Mapping> m_mappings;
    std::vector<engine::Ref<IWinBorderAnimationView>> m_borders;
};

} // namespace zx
