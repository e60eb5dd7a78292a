/*
 * Builds the managers that one level needs on top of the borrowed app-wide ones and connects them
 * to each other.
 */
#include "scene/LevelServices.h"

#include "features/jackpot/JackpotSystemHandler.h"
#include "slotengine/level/BundleManager.h"
#include "slotengine/meters/MeterStateSerialiser.h"
#include "slotengine/steering/PlayerTypeManager.h"

namespace zx {

// Members are built in the order the struct declares them, so gameModes and outcome must stay
// declared before spinner, which takes both.
LevelServices::LevelServices(const AppServices& app)
    : AppServices(app),
      externalTriggers(levelParser, [&bundles = bundles](int index) { return bundles.getLevelDefinitionPath(index); }),
      outcome(rtp),
      spinner(gameModes, outcome, meters, true),
      respin(gameModes),
      rigging(player, playerType) {
    outcome.setJackpotProvider(JackpotSystemHandler::getInstance());
    playerType.init(rigging.getRiggingConfiguration());
}

} // namespace zx
