#pragma once

#include "engine/graph/Sprite.h"

namespace zx {

// One card of the card-pick game, face down until it is flipped. It is centred on its position.
class ZuruRavoCardNode : public engine::Node {
public:
    // Each level of the game has its own pictures, counted from 0.
    ZuruRavoCardNode(int imageIndex, int bonusValue);

    // False when it has been flipped before.
    bool runFlip();
    // Shows it off as one of a pair.
    void runScaleAction();

private:
    void setBonusValue(int bonusValue);
    void runFlipAction(double halfSeconds);
    void onReplaceImage();

    engine::Sprite* m_back;
    engine::Sprite* m_face;
    bool m_isTurned = false;
};

} // namespace zx
