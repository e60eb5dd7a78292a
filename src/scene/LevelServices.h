#pragma once

#include "scene/grid/GridAnimationManager.h"
#include "scene/grid/LevelAnimationManager.h"
#include "slotengine/level/assets/SpinSettingsManager.h"
#include "slotengine/modes/ExternalTriggerManager.h"
#include "slotengine/modes/GameModeManager.h"
#include "slotengine/modes/RespinManager.h"
#include "slotengine/outcome/GameOutcomeStorage.h"
#include "slotengine/spin/Spinner.h"
#include "slotengine/steering/RiggingManager.h"

namespace zx {

class BonusGamesManager;
class BundleManager;
class GameSettingsManager;
class LeaderboardManager;
class LevelAssetsManager;
class LevelManager;
class LevelParser;
class MeterStateSerialiser;
class PlayerActionsManager;
class PlayerProgressManager;
class PlayerTypeManager;
class PopUpQue;
class RTPManager;
class SoundEngine;

// The app-wide managers that a level borrows from the composition root.
struct AppServices {
    BundleManager& bundles;
    const LevelParser& levelParser;
    PlayerProgressManager& player;
    const LevelAssetsManager& levelAssets;
    SoundEngine& sounds;
    const GameSettingsManager& settings;
    const LevelManager& levels;
    LeaderboardManager& leaderboard;
    PlayerActionsManager& playerActions;
    PlayerTypeManager& playerType;
    const RTPManager& rtp;
    const BonusGamesManager& bonusGames;
    PopUpQue& popupQueue;
    MeterStateSerialiser& meters;
};

// Those, and the managers that only a level needs. They last for the process, and are set up anew for each level.
struct LevelServices : AppServices {
    explicit LevelServices(const AppServices& app);

    ExternalTriggerManager externalTriggers;
    GameModeManager gameModes;
    GameOutcomeStorage outcome;
    Spinner spinner;
    LevelAnimationManager levelAnimations;
    RespinManager respin;
    GridAnimationManager gridAnimations;
    RiggingManager rigging;
    SpinSettingsManager spinSettings;
};

} // namespace zx
