#include "scene/LevelServices.h"

#include "slotengine/meters/MeterStateSerialiser.h"
#include "slotengine/steering/PlayerTypeManager.h"

namespace zx {

LevelServices::LevelServices(const AppServices& app)
    : AppServices(app),
      externalTriggers(levelParser),
      outcome(rtp),
      spinner(gameModes, outcome, meters, true),
      respin(gameModes),
      rigging(player, playerType) {
    playerType.init(rigging.getRiggingConfiguration());
}

} // namespace zx
