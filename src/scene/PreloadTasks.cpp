/*
 * Loads fonts, skeletons and sounds ahead of their first use, in one task for the whole game and
 * one for the current level.
 */
#include "scene/PreloadTasks.h"

#include "core/common/CommonModule.h"
#include "engine/animation/Skeleton.h"
#include "scene/LevelServices.h"
#include "scene/sound/SoundEngine.h"
#include "scene/taptile/TapTileManager.h"
#include "slotengine/level/assets/LevelAssetsManager.h"
#include "slotengine/player/PlayerProgressManager.h"

namespace zx {

void PreloadGameAssets::process() {
    CommonModule::preLoadFonts();
    engine::create<engine::Skeleton>(TapTileManager::tapTileAnimationName);
}

// The level is looked up when the task runs, not when it is made. If it has no assets data, the
// skeletons are skipped and the sounds are still loaded.
void PreloadLevelAssets::process() {
    // Making a skeleton once leaves its files in the engine's caches.
    if (const auto assets = m_app.levelAssets.getLevelAssetsData(m_app.player.getCurrentLevel()))
        for (const std::string& name : assets->preloadSpineAnimations)
            engine::create<engine::Skeleton>(name);
    m_app.sounds.preloadLevelSounds();
}

} // namespace zx
