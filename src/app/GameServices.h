/*
 * Builds and wires together the managers that the scenes and the startup tasks share. Members are
 * constructed in the order of declaration and destroyed in reverse, so a manager may be handed
 * those above it and never one below. The object must stay where it was built: its members are
 * given references to one another, and the delegates made at startup keep a reference to the
 * player.
 */
#pragma once

#include "core/common/ResolutionSelector.h"
#include "core/common/UserDefaultsDataStorageManager.h"
#include "core/queues/PopUpQue.h"
#include "core/statistics/PlayerActionsManager.h"
#include "features/leaderboard/LeaderboardManager.h"
#include "scene/GameSceneFactory.h"
#include "scene/sound/SoundEngine.h"
#include "slotengine/bonus/BonusGamesManager.h"
#include "slotengine/level/BundleManager.h"
#include "slotengine/level/LevelManager.h"
#include "slotengine/level/LevelParser.h"
#include "slotengine/level/assets/LevelAssetsManager.h"
#include "slotengine/meters/MeterStateSerialiser.h"
#include "slotengine/player/GameSettingsManager.h"
#include "slotengine/player/PlayerProgressManager.h"
#include "slotengine/steering/PlayerTypeManager.h"
#include "slotengine/steering/RTPManager.h"

namespace zx {

// The managers that live as long as the process. Each is built from those above it.
struct GameServices {
    GameSettingsManager settings{"data/GameSettings.json"};
    LevelParser levelParser;
    LevelManager levels{levelParser};
    // Calls a method of the settings while it is being constructed, so the settings must already
    // be complete, not merely declared.
    LevelAssetsManager levelAssets{settings.getGameplaySettings()};
    BonusGamesManager bonusGames;
    PlayerProgressManager player{settings, std::make_shared<UserDefaultsDataStorageManager>(), true};
    PlayerActionsManager playerActions;
    PlayerTypeManager playerType{player};
    // The resolution name is asked for while the services are being built, which is before a
    // startup task can use them.
    BundleManager bundles{ResolutionSelector::getResultionString(), levels, levelAssets, player, bonusGames};
    SoundEngine sounds{levelAssets, player};
    LeaderboardManager leaderboard{player};
    MeterStateSerialiser meterStates;
    RTPManager rtp{playerType, player, levels};
    PopUpQue popups;
    // Comes last because it is handed nearly everything above. Designated initialisers must follow
    // the field order of the factory's own structure, so a new entry has to go in at the matching
    // place.
    GameSceneFactory gameScenes{{.bundles = bundles,
                                 .levelParser = levelParser,
                                 .player = player,
                                 .levelAssets = levelAssets,
                                 .sounds = sounds,
                                 .settings = settings,
                                 .levels = levels,
                                 .leaderboard = leaderboard,
                                 .playerActions = playerActions,
                                 .playerType = playerType,
                                 .rtp = rtp,
                                 .bonusGames = bonusGames,
                                 .popupQueue = popups,
                                 .meters = meterStates}};
};

} // namespace zx
