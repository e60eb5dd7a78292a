/*
 * Sets up the basic modules during the launch, from the texts and the parser to sound, sharing and
 * analytics. Each task does its work in process and returns, with no state of its own. The order
 * in which the tasks run is not fixed here, so a task that reads from another module relies on
 * that module being ready.
 */
#pragma once

#include "app/FirstRunReporter.h"
#include "app/startup/StartupTasks.h"
#include "core/analytics/AnalyticsHandler.h"
#include "core/common/CommonModule.h"
#include "core/config/ConfigurationStorageHandler.h"
#include "core/config/ParseHandler.h"
#include "core/localization/LocalizationHandler.h"
#include "core/social/FacebookHandler.h"
#include "core/social/VersionUpdateModule.h"
#include "core/social/XPlatformShareHandler.h"
#include "core/sound/SoundsHandler.h"
#include "scene/celebrations/AnimationsContainer.h"
#include "scene/picks/PickAGameSelection.h"

namespace zx {

struct LoadLocalizationFile final : StartupTask {
    using StartupTask::StartupTask;
    void process() override {
        // The load call below names a folder and a file but no language, so the default is put in
        // place first.
        LocalizationHandler::setDefaultLanguage("en");
        LocalizationHandler::loadCurrentLanguageFile("data/", "GameText");
    }
};

struct InitializeParser final : StartupTask {
    using StartupTask::StartupTask;
    void process() override {
        // The three values come from the configuration store, which must be able to answer before
        // this task runs.
        ParseHandler::initialize(ConfigurationStorageHandler::getValueForKey("PARSE_APP_ID_RELEASE"),
                                 ConfigurationStorageHandler::getValueForKey("PARSE_REST_API_KEY_RELEASE"),
                                 ConfigurationStorageHandler::getValueForKey("PARSE_BASE_URL_RELEASE"));
    }
};

struct InitializeCommonModule final : StartupTask {
    using StartupTask::StartupTask;
    void process() override {
        CommonModule::getInstance()->initialize();
        // Both search paths have to be registered before anything is looked up through them, so
        // this belongs to the launch and not to the first use.
        AnimationsContainer::addSearchPath();
        PickAGameSelection::addSearchPath();
    }
};

struct InitializeSounds final : StartupTask {
    using StartupTask::StartupTask;
    void process() override { SoundsHandler::initialize(); }
};

struct InitializeXPlatformShare final : StartupTask {
    using StartupTask::StartupTask;
    void process() override { XPlatformShareHandler::initialize(); }
};

struct InitializeFacebook final : StartupTask {
    using StartupTask::StartupTask;
    // Only prepares the module. The login itself is opened by FacebookPopupLink.
    void process() override { FacebookHandler::initialize(); }
};

struct InitializeAnalytics final : StartupTask {
    using StartupTask::StartupTask;
    void process() override {
        AnalyticsHandler::initialize();
        // Follows the initialisation, so that analytics is up when the start of the game is
        // reported.
        FirstRunReporter::postGameStart();
    }
};

struct InitializeVersionUpdate final : StartupTask {
    using StartupTask::StartupTask;
    // Prepares the check only; VersionUpdatePopupLink shows the alert when its turn comes.
    void process() override { VersionUpdateModule::getInstance()->initialize(true); }
};

} // namespace zx
