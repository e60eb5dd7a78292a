#pragma once

namespace engine {
class Node;
}

// The strip to the right of a level's reels, whose lower half belongs to the offers.
namespace zx::OfferGutter {

// Heights above the bottom of the screen.
inline constexpr double kButtonY = 508;
inline constexpr double kBadgeY = 292;

// Stands a node, anchored at its centre, in the strip, and shrinks it if it would reach the reels.
void place(engine::Node* node, double y);

} // namespace zx::OfferGutter
