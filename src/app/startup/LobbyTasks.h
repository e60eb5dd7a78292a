/*
 * Prepares the notifications and the catalogue of levels, and connects the catalogue to the
 * services that need it.
 */
#pragma once

#include "app/GameServices.h"
#include "app/startup/StartupTasks.h"
#include "lobby/menu/MainMenuScene.h"
#include "services/catalogue/LevelConfigHandler.h"
#include "services/notifications/LocalNotificationHandler.h"

namespace zx {

struct InitializeLocalNotification final : StartupTask {
    using StartupTask::StartupTask;
    void process() override { LocalNotificationHandler::initialize(); }
};

struct InitializeLevelConfiguration final : StartupTask {
    using StartupTask::StartupTask;
    void process() override {
        // The placeholders are those of printf: with 12 for the number, the folder begins
        // "levels/level12/gfx/". The catalogue is set up before it is handed on below.
        LevelConfigHandler::initializeLevelConfig(ResolutionSelector::getResultionString(), "levels/level%d/gfx/%s/",
                                                  "level_button.png");
        m_game.bundles.setLevelCatalogue(LevelConfigHandler::getInstance());
        // Passes the function and not its result, so the count can be asked for later.
        m_game.playerActions.setLevelCountSource(LevelConfigHandler::getTotalLevelCount);
        MainMenuScene::preloadPictures();
    }
};

} // namespace zx
