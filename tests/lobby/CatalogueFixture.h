/*
 * Starts the level catalogue from rows that a test writes as JSON. start() gives the same rows to
 * the backend and to the local file, then startAsShipped() replaces the running catalogue and
 * steps once. Tests then move the clock or change the backend and ask the catalogue again.
 */
#pragma once

#include "core/common/AppEvents.h"
#include "core/common/CommonModuleUtils.h"
#include "engine/files/FileSystem.h"
#include "engine/files/PropertyList.h"
#include "services/catalogue/LevelConfigHandler.h"
#include "services/catalogue/LevelFiles.h"
#include "support/ModuleTest.h"

namespace zx {

using Catalogue = LevelConfigHandler;

class CatalogueFixture : public testing_support::ModuleTest {
protected:
    ~CatalogueFixture() override { Catalogue::destroyInstance(); }

    // Starts the catalogue anew, on these rows. Each is fit for this version unless it says otherwise.
    void start(std::string_view jsonRows, std::string_view resolutionName = "HD") {
        engine::ValueList rows = json(jsonRows).asList();
        // try_emplace keeps a version that the row already has, so a test can still write a row
        // that is too new.
        for (engine::Value& row : rows)
            row.map().try_emplace("MinRequiredEngineVersion", "1.0.0");
        backend().setRows("Levels", rows);
        engine::writePropertyList(dataFolder() + "ModuleLevelConfig/LevelsConfig.plist",
                                  engine::ValueMap{{"results", rows}});
        startAsShipped(resolutionName);
    }

    static void startAsShipped(std::string_view resolutionName = "HD") {
        // The catalogue is one shared instance, so the old one must go before another is set up.
        Catalogue::destroyInstance();
        Catalogue::initializeLevelConfig(std::string(resolutionName), "levels/level%d/gfx/%s/", "level_button.png");
        step();
    }

    // A row's member that points at a download.
    static std::string link(std::string_view column, std::string_view name) {
        return fmt::format(R"("{}": {{"url": "{}"}})", column, backend::Backend::downloadUrl(name));
    }

    void comeBackAfterDays(int days) {
        // The clock moves before the notification, which is when the days are counted. Negative
        // days turn it back.
        advanceClock(days * kSecondsPerDay);
        engine::dispatch(kLevelUnlockNotification);
    }
};

} // namespace zx
