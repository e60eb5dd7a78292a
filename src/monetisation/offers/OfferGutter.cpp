#include "monetisation/offers/OfferGutter.h"

#include "engine/graph/Node.h"
#include "engine/graph/Stage.h"

#include <algorithm>

namespace zx {
namespace {

// From the middle of the screen to the edge of the widest machine's reels, with a little air.
constexpr double kReelsReach = 612;
// On a wide screen the strip keeps to the edge, clear of the cabinet.
constexpr double kWidestStrip = 320;

} // namespace

void OfferGutter::place(engine::Node* node, double y) {
    const double screenWidth = engine::stage().visibleSize().width;
    const double strip = std::min(screenWidth / 2 - kReelsReach, kWidestStrip);
    if (node->boundingBox().size.width > strip)
        node->setScale(strip / node->width());
    node->setPosition({screenWidth - strip / 2, y});
}

} // namespace zx
