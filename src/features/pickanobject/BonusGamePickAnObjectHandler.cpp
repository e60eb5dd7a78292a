/*
 * Makes the rewards from the bet and the multipliers, then either puts the game on screen or
 * settles it without one.
 */
#include "features/pickanobject/BonusGamePickAnObjectHandler.h"

#include "core/popups/CreateScreen.h"
#include "features/bonusgames/BonusGameResources.h"
#include "slotengine/bonus/BonusGamePickAnObjectSimulator.h"

namespace zx {

void BonusGamePickAnObjectHandler::showBonusGame(engine::Node* parent, std::int64_t bet,
                                                 const BonusGamePickAnObject::ResultCallback& onResult, int levelIndex,
                                                 const std::vector<float>& multipliers) {
    // The search path has to be added before the screen is created, because its layout is among
    // these resources.
    BonusGameResources{"ModulePickAnObjectResources", BonusGamePickAnObject::kLayout}.addSearchPath(levelIndex);
    const std::vector<std::int64_t> rewards = BonusGamePickAnObjectSimulator::makeRewards(bet, multipliers);
    // Both branches use the same rewards, and `onResult` gets 0 as its second value in either.
    if (auto* game = createScreen<BonusGamePickAnObject>(onResult, rewards))
        parent->addChild(game);
    else
        onResult(BonusGamePickAnObjectSimulator::simulate(rewards), 0);
}

} // namespace zx
