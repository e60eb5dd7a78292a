/*
 * Lists the modules that take part in the start-up and gives each a weight. The tasks come from
 * the headers included here; each wraps one module's initialisation in process() and receives the
 * same GameServices, so the modules work on shared game state. The position of a line is its place
 * in the order, so moving one can break a module that relies on an earlier one.
 */
#include "app/startup/StartupTasks.h"

#include "app/startup/BonusGameTasks.h"
#include "app/startup/CoreTasks.h"
#include "app/startup/LobbyTasks.h"
#include "app/startup/OfferTasks.h"
#include "app/startup/PromotionTasks.h"
#include "app/startup/RankingTasks.h"
#include "app/startup/RetentionTasks.h"
#include "app/startup/StoreTasks.h"
#include "core/loading/LoadingChain.h"

namespace zx {

void addLoadingProcessesInChain(LoadingChain& chain, GameServices& game) {
    // The number is the weight that StartupTask passes to ILoadingTask. The weights add up to 88
    // (22 tasks of 3, three of 5 and one of 7), so they are not percentages.
    chain.add<LoadLocalizationFile>(game, 3);
    chain.add<InitializeParser>(game, 3);
    chain.add<InitializeInstallationDetection>(game, 3);
    chain.add<InitializeCommonModule>(game, 5);
    chain.add<InitializePurchaseShop>(game, 3);
    chain.add<InitializeLocalNotification>(game, 3);
    chain.add<InitializeLevelConfiguration>(game, 5);
    chain.add<InitializeSounds>(game, 5);
    chain.add<InitializeAds>(game, 7);
    chain.add<InitializeXPlatformShare>(game, 3);
    chain.add<InitializeFacebook>(game, 3);
    chain.add<InitializeRate>(game, 3);
    chain.add<InitializePlacement>(game, 3);
    chain.add<InitializeConsecutiveXDayBonus>(game, 3);
    chain.add<InitializeZuruRavoGame>(game, 3);
    chain.add<InitializeAnalytics>(game, 3);
    chain.add<InitializeVersionUpdate>(game, 3);
    chain.add<InitializeBonusGameWheelSpin>(game, 3);
    chain.add<InitializeJackpotSystem>(game, 3);
    chain.add<InitializeAchievements>(game, 3);
    chain.add<InitializeFreeSpins>(game, 3);
    chain.add<InitializeLeaderboard>(game, 3);
    chain.add<InitializeSpecialOffer>(game, 3);
    chain.add<InitializeBRGame>(game, 3);
    chain.add<InitializeModule2xWin>(game, 3);
    chain.add<InitializeTapATile>(game, 3);
}

} // namespace zx
