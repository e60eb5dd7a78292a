#pragma once

#include "slotengine/level/assets/LevelAssetsData.h"

#include <map>
#include <memory>
#include <string>

namespace zx {

struct GameplaySettingsData;

// Keeps each level's look and sound once it has been read. An open level holds on to its share of the data.
class LevelAssetsManager {
public:
    explicit LevelAssetsManager(const GameplaySettingsData& gameplaySettings);

    // Does nothing for a level that is loaded. A missing or malformed file is logged and gives false.
    bool load(const std::string& path, int levelIndex);

    bool isLevelAssetDataLoaded(int levelIndex) const { return m_levels.contains(levelIndex); }

    // Null when the level is not loaded.
    std::shared_ptr<const LevelAssetsData> getLevelAssetsData(int levelIndex) const;

    void removeLevelAssetData(int levelIndex) { m_levels.erase(levelIndex); }
    void clear() { m_levels.clear(); }

private:
    SpinSettingsPerType m_defaultSpinSettings;
    std::map<int, std::shared_ptr<const LevelAssetsData>> m_levels;
};

} // namespace zx
