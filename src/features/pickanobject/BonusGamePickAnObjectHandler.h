#pragma once

#include "features/pickanobject/BonusGamePickAnObject.h"

namespace zx {

// Starts the pick-an-object bonus game.
class BonusGamePickAnObjectHandler {
public:
    // A game that cannot be shown reports one of its rewards at once.
    static void showBonusGame(engine::Node* parent, std::int64_t bet,
                              const BonusGamePickAnObject::ResultCallback& onResult, int levelIndex,
                              const std::vector<float>& multipliers);
};

} // namespace zx
