#pragma once

#include "core/common/ViewManager.h"
#include "engine/ui/Label.h"
#include "support/ModuleTest.h"

namespace testing_support {

// A ModuleTest with a bare lobby that can show popups.
class PopupModuleTest : public ModuleTest {
protected:
    PopupModuleTest() { showNewScene(); }

    static void showNewScene() {
        auto* bare = engine::create<zx::AppScene>(zx::SceneKind::Lobby);
        bare->add<engine::Layer>()->setName(zx::ViewManager::POPUP_LAYER_NAME);
        zx::ViewManager::showScene(bare);
        step();
    }

    static engine::Node* popups() { return zx::ViewManager::getPopupLayer(); }
    static bool isOpen(std::string_view popup) { return popups()->child(popup) != nullptr; }
    static void tapOn(std::string_view path) { tap(scene().require(path)); }
    static std::string textOf(std::string_view path) { return scene().require<engine::Label>(path)->text(); }

    // Starts a module so that it runs on these rows, which reach it through its cache.
    template <class Module>
    void startWithRows(const std::string& className, std::string_view rows) {
        setRows(className, rows);
        for (int start = 0; start < 2; ++start) {
            Module::destroyInstance();
            Module::initialize();
            step();
        }
    }
};

} // namespace testing_support
