/*
 * Builds a card from two sprites, a back and a hidden face, and turns it over by squeezing the
 * node to no width, swapping the sprites and widening it again. The face is complete from
 * construction, so a flip only changes what is visible. A card turns once and never back.
 */
#include "features/cardpick/ZuruRavoCardNode.h"

#include "core/common/CommonModuleUtils.h"
#include "engine/actions/Actions.h"
#include "engine/ui/Label.h"

#include <fmt/format.h>

namespace zx {

using namespace engine;

namespace {

constexpr double kHalfFlipSeconds = 0.2;
// The middle of the plate on the card's face, from the middle of the card.
constexpr Vec2 kPlateOffset{0, -70};
constexpr Size kPlateSize{164, 104};

} // namespace

ZuruRavoCardNode::ZuruRavoCardNode(int imageIndex, int bonusValue)
    : m_back(add<Sprite>(fmt::format("bonusgame1_{}2.png", imageIndex))),
      m_face(add<Sprite>(fmt::format("bonusgame1_{}1.png", imageIndex))) {
    m_face->setVisible(false);
    setBonusValue(bonusValue);
}

void ZuruRavoCardNode::setBonusValue(int bonusValue) {
    const Vec2 middle = m_face->size().center();
    // A negative value marks the higher-win card, which gets a picture; any other is printed as a
    // multiplier, 25 as x25.
    if (bonusValue < 0) {
        m_face->add<Sprite>("bonusgame1_higherwin.png")->setPosition(middle);
        return;
    }
    auto* value = m_face->add<Label>("fonts/gold.fnt", fmt::format("x{}", bonusValue));
    value->setPosition(middle + kPlateOffset);
    CommonModuleUtils::autofitString(value, kPlateSize);
}

bool ZuruRavoCardNode::runFlip() {
    // The flag is set before the animation starts, so a second call in mid-flip is refused too.
    if (std::exchange(m_isTurned, true))
        return false;
    runFlipAction(kHalfFlipSeconds);
    return true;
}

// The swap falls where the width is 0 and cannot be seen. With 0.2 seconds for each half, a flip
// takes 0.4.
void ZuruRavoCardNode::runFlipAction(double halfSeconds) {
    runAction(
        act::sequence({act::scaleTo(halfSeconds, Vec2{0, 1.1}, Easing::SineIn), act::call([this] { onReplaceImage(); }),
                       act::scaleTo(halfSeconds, 1.0, Easing::BackOut)}));
}

void ZuruRavoCardNode::onReplaceImage() {
    m_back->setVisible(false);
    m_face->setVisible(true);
}

// Three pulses of 0.6 seconds make 1.8, which fits into the 2 seconds that the game waits before
// it starts counting.
void ZuruRavoCardNode::runScaleAction() {
    m_face->runAction(act::repeat(
        3, act::sequence({act::scaleTo(0.3, 1.2, Easing::SineInOut), act::scaleTo(0.3, 1.0, Easing::SineInOut)})));
}

} // namespace zx
