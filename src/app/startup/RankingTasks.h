/*
 * Starts the jackpots, the achievements and the leaderboard.
 */
#pragma once

#include "app/startup/StartupTasks.h"
#include "core/common/CommonModuleUtils.h"
#include "features/achievements/AchievementsHandler.h"
#include "features/jackpot/JackpotSystemHandler.h"
#include "features/leaderboard/LeaderboardHandler.h"
#include "services/catalogue/LevelConfigHandler.h"

namespace zx {

struct InitializeJackpotSystem final : StartupTask {
    using StartupTask::StartupTask;
    // The map comes from the level catalogue, so InitializeLevelConfiguration has to run before
    // this task.
    void process() override { JackpotSystemHandler::initialize(LevelConfigHandler::getLevelsJackpotJsonMap()); }
};

struct InitializeAchievements final : StartupTask {
    using StartupTask::StartupTask;
    void process() override { AchievementsHandler::initialize(); }
};

struct InitializeLeaderboard final : StartupTask {
    using StartupTask::StartupTask;
    // Hands over the device's identifier at launch, before LeaderboardPopupLink can post a row.
    void process() override { LeaderboardHandler::initialize(CommonModuleUtils::getDeviceUniqueIdentifier()); }
};

} // namespace zx
