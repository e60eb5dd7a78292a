/*
 * Maps level indexes to shared, read-only looks and sounds, and supplies the parser with default
 * spin settings. A file that fails to parse leaves no entry, so its load can be tried again.
 */
#include "slotengine/level/assets/LevelAssetsManager.h"

#include "core/common/Json.h"
#include "slotengine/level/assets/LevelAssetsParser.h"
#include "slotengine/player/GameSettings.h"

namespace zx {

// The defaults are taken once, here, and are the ones used for later loads.
LevelAssetsManager::LevelAssetsManager(const GameplaySettingsData& gameplaySettings)
    : m_defaultSpinSettings(gameplaySettings.spinSettings) {}

bool LevelAssetsManager::load(const std::string& path, int levelIndex) {
    if (isLevelAssetDataLoaded(levelIndex))
        return true;

    auto assets = LevelAssetsParser::parseLevelAssetsData(Json::load(path), m_defaultSpinSettings);
    if (assets)
        m_levels.emplace(levelIndex, std::make_shared<const LevelAssetsData>(std::move(*assets)));
    return assets.has_value();
}

std::shared_ptr<const LevelAssetsData> LevelAssetsManager::getLevelAssetsData(int levelIndex) const {
    const auto found = m_levels.find(levelIndex);
    return found == m_levels.end() ? nullptr : found->second;
}

} // namespace zx
