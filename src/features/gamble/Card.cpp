/*
 * Builds a card with its pictures already chosen but its face hidden, so that turning it over only
 * has to make the face visible.
 */
#include "features/gamble/Card.h"

#include "engine/animation/Layout.h"
#include "engine/graph/Sprite.h"

#include <fmt/format.h>

namespace zx {

using namespace engine;

Card::Card(PlayingCard value) : m_value(value) {
    setName("Card");
    if (Node* layout = loadLayout("Card.csb")) {
        layout->setAnchor(kCenter);
        addChild(layout);
    }
    // The face is looked up below this node, so the layout must be attached first.
    m_face = require("m_card");
    m_face->setVisible(false);
    initCardFace();
}

void Card::initCardFace() {
    // Number 30 is the five of diamonds: kind 3, level 5, red ink 2, hence card-3.png and
    // card2-5.png.
    const int ink = m_value.getCardColor() == UserActions::Red ? 2 : 1;
    require<Sprite>("m_kind")->setImage(fmt::format("card-{}.png", m_value.getCardKindNumber()));
    require<Sprite>("m_level")->setImage(fmt::format("card{}-{}.png", ink, m_value.getCardLevelNumber()));
}

} // namespace zx
