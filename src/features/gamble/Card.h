#pragma once

#include "engine/graph/Node.h"
#include "features/gamble/PlayingCard.h"

namespace zx {

// A card on the gamble's table, centred on its position. It lies face down until it is shown.
class Card final : public engine::Node {
public:
    explicit Card(PlayingCard value);

    PlayingCard value() const { return m_value; }
    void showFace() { m_face->setVisible(true); }

private:
    void initCardFace();

    PlayingCard m_value;
    engine::Node* m_face = nullptr;
};

} // namespace zx
