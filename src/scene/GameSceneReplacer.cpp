/*
 * Makes the next level current, asks for its scene to be opened, then purges unused sprite frames
 * and textures and hides the banner.
 */
#include "scene/GameSceneReplacer.h"

#include "core/common/AppEvents.h"
#include "engine/render/SpriteFrame.h"
#include "monetisation/ads/AdsHandler.h"
#include "slotengine/player/PlayerProgressManager.h"

namespace zx {

void GameSceneReplacer::onEnter() {
    m_player.enterLevel(m_levelIndex);
    engine::dispatch(kOpenIngameScene);
    engine::spriteFrames().purgeUnused();
    engine::textures().purgeUnused();
    AdsHandler::hideBannerAd();
}

} // namespace zx
