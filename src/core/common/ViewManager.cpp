/*
 * Switches scenes and puts popups on the running one, remembering the last scene shown to tell
 * whether a switch is still pending.
 */
#include "core/common/ViewManager.h"

#include "core/sound/SoundsHandler.h"
#include "engine/graph/Stage.h"

namespace zx::ViewManager {
namespace {

// Weak, so remembering a scene does not keep it alive.
engine::WeakRef<engine::Scene> s_lastShown;

} // namespace

void showScene(engine::Scene* scene) {
    SoundsHandler::stopAllSfxs();
    engine::stage().replaceScene(scene);
    s_lastShown = scene;
}

bool isSceneChanging() {
    // False also before the first showScene, when there is nothing to compare.
    return s_lastShown && s_lastShown != engine::stage().runningScene();
}

SceneKind runningSceneKind() {
    // No running scene, or one that is not an AppScene, casts to null and counts as Loading.
    const auto* scene = dynamic_cast<const AppScene*>(engine::stage().runningScene());
    return scene ? scene->kind() : SceneKind::Loading;
}

bool isMainMenuSceneLoaded() {
    return runningSceneKind() == SceneKind::Lobby;
}

engine::Node* getPopupLayer() {
    const engine::Scene* scene = engine::stage().runningScene();
    return scene ? scene->child(POPUP_LAYER_NAME) : nullptr;
}

bool canShowPopups() {
    return !isSceneChanging() && getPopupLayer();
}

bool showPopup(engine::Node* popup) {
    engine::Node* layer = getPopupLayer();
    if (!layer || !popup)
        return false;
    layer->addChild(popup);
    return true;
}

} // namespace zx::ViewManager
