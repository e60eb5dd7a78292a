/*
 * Assembles the lobby scene and manages its music and pictures. The pictures can be requested
 * before any scene exists, since preloadPictures is static. Entering starts the music, announces
 * the lobby and clears out unused graphics; leaving stops the same track.
 */
#include "lobby/menu/MainMenuScene.h"

#include "core/common/AppEvents.h"
#include "core/common/CommonModule.h"
#include "core/sound/SoundsHandler.h"
#include "engine/files/FileSystem.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"
#include "lobby/menu/MainMenuLayer.h"
#include "monetisation/ads/AdsHandler.h"
#include "scene/sound/SoundEngine.h"
#include "services/catalogue/LevelConfigHandler.h"

#include <array>
#include <string_view>

namespace zx {
namespace {

constexpr std::array<std::string_view, 4> kPictures{"lobby-strip.png", CommonModule::kInterfacePage,
                                                    "lobby-skyline.png", "lobby-sky.png"};

} // namespace

MainMenuScene::MainMenuScene(PlayerProgressManager& player, BundleManager& bundles, const GameSettingsManager& settings,
                             bool firstEntry)
    : AppScene(SceneKind::Lobby) {
    setName("MainMenuScene");
    add<MainMenuLayer>(player, bundles, settings, firstEntry);
    // Added after the menu layer, so that popups lie above it.
    add<engine::Layer>()->setName(ViewManager::POPUP_LAYER_NAME);
}

void MainMenuScene::preloadPictures() {
    for (std::string_view picture : kPictures)
        engine::textures().get(picture);
    for (int index = 0; index < LevelConfigHandler::getActiveLevelCount(); ++index) {
        const std::string card =
            LevelConfigHandler::getLevelButtonImagePath(LevelConfigHandler::getLevelIdForIndex(index));
        // A level whose card picture is not among the files is passed over.
        if (engine::files().exists(card))
            engine::textures().get(card);
    }
}

void MainMenuScene::onEnter() {
    // Not before now: the scene that was left stops its own music as it goes.
    SoundsHandler::playMusic(SoundEngine::m_defaultMainMenuMusic, true);
    engine::dispatch(kMainMenuLoaded);
    // Frames go before textures, so that a texture held only by unused frames can be released in
    // the same pass.
    engine::spriteFrames().purgeUnused();
    engine::textures().purgeUnused();
    AdsHandler::hideBannerAd();
}

void MainMenuScene::onExit() {
    SoundsHandler::stopMusic(SoundEngine::m_defaultMainMenuMusic, true);
}

} // namespace zx
