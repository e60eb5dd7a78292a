#pragma once

#include "engine/graph/Layer.h"

#include <string_view>

namespace zx {

enum class SceneKind { Loading, Lobby, Level };

// The base of the game's scenes, so that any module can tell which is showing without knowing its class.
class AppScene : public engine::Scene {
public:
    explicit AppScene(SceneKind kind) : m_kind(kind) {}

    SceneKind kind() const { return m_kind; }

private:
    SceneKind m_kind;
};

// The way to show scenes and popups.
namespace ViewManager {

// A scene that can show popups has a direct child of this name.
inline constexpr std::string_view POPUP_LAYER_NAME = "PopupLayer";

// Stops the sound effects. The scene takes the stage at the frame's end, with no transition.
void showScene(engine::Scene* scene);
// Whether the running scene is in its last frame.
bool isSceneChanging();
// Loading, unless the lobby or a level is running.
SceneKind runningSceneKind();
bool isMainMenuSceneLoaded();

// Null when the running scene has none.
engine::Node* getPopupLayer();
// Whether there is a popup layer, and its scene is not about to be replaced.
bool canShowPopups();
// False, with nothing shown, when there is no popup or no popup layer.
bool showPopup(engine::Node* popup);

} // namespace ViewManager
} // namespace zx
