#pragma once

#include "features/wheel/BonusGameWheelSpinType.h"

#include <vector>

namespace engine {
class Node;
}

namespace zx {

// Starts the bonus wheel.
class BonusGameWheelSpinHandler {
public:
    // As a machine's bonus game, which the caller pays. A wheel that cannot be shown reports 0 at once.
    static void showBonusGameWheelSpin(engine::Node* parent, const std::vector<std::int64_t>& amounts,
                                       const WheelSpinCallback& done);
};

} // namespace zx
