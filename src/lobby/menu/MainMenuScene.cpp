#include "lobby/menu/MainMenuScene.h"

#include "core/common/AppEvents.h"
#include "core/sound/SoundsHandler.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"
#include "lobby/menu/MainMenuLayer.h"
#include "scene/sound/SoundEngine.h"

namespace zx {

MainMenuScene::MainMenuScene(PlayerProgressManager& player, BundleManager& bundles, const GameSettingsManager& settings,
                             bool firstEntry)
    : AppScene(SceneKind::Lobby) {
    setName("MainMenuScene");
    add<MainMenuLayer>(player, bundles, settings, firstEntry);
    add<engine::Layer>()->setName(ViewManager::POPUP_LAYER_NAME);
}

void MainMenuScene::onEnter() {
    // Not before now: the scene that was left stops its own music as it goes.
    SoundsHandler::playMusic(SoundEngine::m_defaultMainMenuMusic, true);
    engine::dispatch(kMainMenuLoaded);
    engine::spriteFrames().purgeUnused();
    engine::textures().purgeUnused();
}

void MainMenuScene::onExit() {
    SoundsHandler::stopMusic(SoundEngine::m_defaultMainMenuMusic, true);
}

} // namespace zx
