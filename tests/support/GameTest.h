/*
 * Prepares the game's shared resources once per test and then shows a bare lobby, so popups can be
 * tested without starting the modules. Helpers look at the popup layer of the current scene, tap
 * nodes by path and ask which effects are playing.
 */
#pragma once

#include "core/common/ResolutionSelector.h"
#include "core/common/ViewManager.h"
#include "core/localization/LocalizationHandler.h"
#include "core/sound/SoundsHandler.h"
#include "engine/files/FileSystem.h"
#include "support/BackendTest.h"

namespace testing_support {

// A BackendTest with the game's shared pictures, texts and sounds at hand, and a bare lobby that can show popups.
class GameTest : public BackendTest {
protected:
    GameTest() {
        zx::ResolutionSelector::setResolution();
        engine::files().addSearchPath("ModuleSoundsResources");
        zx::LocalizationHandler::loadCurrentLanguageFile("data/", "GameText");
        zx::LocalizationHandler::loadCurrentLanguageFile("ModuleCommonResources/", "localizable");
        showBareScene(zx::SceneKind::Lobby);
    }

    static void showBareScene(zx::SceneKind kind) {
        auto* bare = engine::create<zx::AppScene>(kind);
        // A loading scene gets no popup layer, so popupCount() has nothing to count there.
        if (kind != zx::SceneKind::Loading)
            bare->add<engine::Layer>()->setName(zx::ViewManager::POPUP_LAYER_NAME);
        zx::ViewManager::showScene(bare);
        step();
    }

    static std::size_t popupCount() { return zx::ViewManager::getPopupLayer()->children().size(); }
    // A path that finds no node reaches tap() as null and fails the test there.
    static void tapOn(std::string_view path) { tap(scene().find(path)); }
    static bool isPlaying(std::string_view effect) { return zx::SoundsHandler::effects().find(effect) != nullptr; }
};

} // namespace testing_support
