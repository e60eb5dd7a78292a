/*
 * Runs looping effects on symbols or on the skeletons that stand in for them, and keeps track of
 * what it has started so that it can be stopped later. An item has to be mapped to its skeleton
 * before its effect is played, or the effect lands on the item itself. Effects, mappings and
 * borders are held in separate lists, and each list has its own call to end or forget it.
 */
#include "scene/grid/GridAnimationManager.h"

#include "core/analytics/AnalyticsHandler.h"
#include "engine/actions/Actions.h"
#include "scene/wins/CircularWinBorderAnimationView.h"
#include "scene/wins/SlotAnimationBank.h"

namespace zx {

using namespace engine;

namespace {

// Each effect takes one second, the time for which one win is shown.
ActionRef playScaleAnimation(double scale) {
    // Three pulses of 0.3 s and a rest of 0.1 s make the second. At a scale of 0.5 the node
    // shrinks to 0.45 and comes back to 0.5, so a repeat starts from the size it began with.
    const ActionRef pulse = act::sequence({act::scaleTo(0.15, 0.9 * scale), act::scaleTo(0.15, scale)});
    return act::sequence({act::repeat(3, pulse), act::delay(0.1)});
}

ActionRef playBlinkAnimation() {
    // Four toggles of 0.24 s and a rest of 0.04 s make the second. The even number of toggles
    // leaves the node as visible as it was before.
    const ActionRef blink = act::sequence({act::toggleVisibility(), act::delay(0.24)});
    return act::sequence({act::repeat(4, blink), act::delay(0.04)});
}

ActionRef playFlashAnimation() {
    // Two flashes of 0.45 s and a rest of 0.1 s make the second, and each flash ends on white.
    const ActionRef flash =
        act::sequence({act::tintTo(0, kGrey), act::delay(0.225), act::tintTo(0, kWhite), act::delay(0.225)});
    return act::sequence({act::repeat(2, flash), act::delay(0.1)});
}

void logTapTile(const std::string& text) {
    AnalyticsHandler::postCrashlyticsCustomLog("[TapTileLog] GridAnimationManager::" + text);
}

} // namespace

// Defined here because the header only declares IWinBorderAnimationView, while destroying the list
// of borders may need the full type.
GridAnimationManager::GridAnimationManager() = default;
GridAnimationManager::~GridAnimationManager() = default;

// An id other than these three starts nothing.
void GridAnimationManager::playAnimationEffectById(Node* node, ProgrammaticAnimationId id) const {
    if (id == ProgrammaticAnimationId::Scale)
        node->runAction(act::forever(playScaleAnimation(m_animationScale)));
    else if (id == ProgrammaticAnimationId::Blink)
        node->runAction(act::forever(playBlinkAnimation()));
    else if (id == ProgrammaticAnimationId::Flash)
        node->runAction(act::forever(playFlashAnimation()));
}

void GridAnimationManager::playAnimationsForSpinItem(SpinItem* item) {
    const auto mapping = findMapping(item);
    Node* target = mapping == m_mappings.end() ? static_cast<Node*>(item) : mapping->animation.get();
    // A stacked item is named once for each of its rows.
    if (std::ranges::count(m_animated, target, &WeakRef<Node>::get) > 0)
        return;
    playAnimationEffectById(target, item->getTileView().programmaticAnimation);
    // Held weakly, so the list does not keep a node alive that leaves the scene before the effects
    // are stopped.
    m_animated.emplace_back(target);
}

void GridAnimationManager::stopAllWinAnimations() {
    // The list is emptied before the loop runs, and nodes that have gone by now read as null.
    // Stopping takes in the node's other actions as well, not just the effect.
    for (Node* node : std::exchange(m_animated, {}))
        if (node)
            node->stopAllActions();
}

Skeleton* GridAnimationManager::createSkeletonAnimation(const std::string& file, Vec2 position, Node* parent,
                                                        int zOrder, const std::string& animationName, bool loop) const {
    Skeleton* skeleton =
        SlotAnimationBank::createSkeletonAnimation(file, position, parent, zOrder, animationName, loop);
    // A skeleton is created at its own size, so it is brought to the grid's scale here, the same
    // one that the scale effect returns to.
    skeleton->setScale(m_animationScale);
    return skeleton;
}

auto GridAnimationManager::findMapping(const SpinItem* item) const -> std::vector<Mapping>::const_iterator {
    return std::ranges::find_if(m_mappings, [item](const Mapping& mapping) { return mapping.item == item; });
}

void GridAnimationManager::mapSpinItemToSpineAnimation(SpinItem* item, Skeleton* animation) {
    // One entry for each item at most, so that erasing the entry found is enough to unmap the
    // item.
    if (!isSpinItemMapped(item))
        m_mappings.push_back({item, animation});
}

Skeleton* GridAnimationManager::getSpineAnimationForSpinItem(const SpinItem* item) const {
    logTapTile(fmt::format("getSpineAnimationForSpinItem address of spinItem: {}", fmt::ptr(item)));
    const auto mapping = findMapping(item);
    return mapping == m_mappings.end() ? nullptr : mapping->animation.get();
}

void GridAnimationManager::stopSpineAnimationOfSpinItem(const SpinItem* item) {
    logTapTile(fmt::format("stopSpineAnimationOfSpinItem address of spinItem: {}", fmt::ptr(item)));
    if (const auto mapping = findMapping(item); mapping != m_mappings.end()) {
        // The skeleton leaves the scene while the mapping still refers to it; erasing the entry
        // first would invalidate the iterator used here.
        mapping->animation->removeFromParent();
        m_mappings.erase(mapping);
    }
}

void GridAnimationManager::clearSpinItemToSpineAnimationMapping() {
    logTapTile("clearSpinItemToSpineAnimationMapping() is called");
    m_mappings.clear();
}

void GridAnimationManager::playWinBorderAnimationsForSpinItem(Node* parent, Vec2 position, const SpinItem* item,
                                                              Size cellSize, double duration, int rowsCovered,
                                                              bool loop) {
    const auto* data = m_winAnimations.getWinBorderAnimationDataById(item->getTileView().winBorderAnimation);
    // A symbol without border data gets no border.
    if (!data)
        return;
    for (IWinBorderAnimationView* half : SlotAnimationBank::createWinBorderAnimationsForSpinItem(
             *data, parent, position,
             {.cellSize = cellSize, .duration = duration, .rows = rowsCovered, .loop = loop})) {
        half->playAnimation();
        // Each view is kept, as a border is made of several and all of them must be stopped
        // together.
        m_borders.emplace_back(half);
    }
}

void GridAnimationManager::stopAllWinBorderAnimations() {
    // Taking the list out first leaves m_borders empty from the start, and the references taken
    // out last until the loop is done.
    for (IWinBorderAnimationView* border : std::exchange(m_borders, {})) {
        border->stopAnimation();
        border->removeFromParent();
    }
}

} // namespace zx
