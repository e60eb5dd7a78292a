/*
 * Maps level indexes to shared, read-only definitions. An entry is made only from a definition
 * that parsed completely, so a failed load leaves the map as it was and can be tried again.
 */
#include "slotengine/level/LevelManager.h"

#include "core/common/Json.h"
#include "slotengine/level/LevelParser.h"

namespace zx {

bool LevelManager::load(const std::string& path, int levelIndex) {
    if (isLevelDataLoaded(levelIndex))
        return true;

    std::optional<LevelData> level = m_parser.parseLevelData(Json::load(path));
    if (level)
        m_levels.emplace(levelIndex, std::make_shared<const LevelData>(std::move(*level)));
    return level.has_value();
}

std::shared_ptr<const LevelData> LevelManager::getLevelData(int levelIndex) const {
    const auto found = m_levels.find(levelIndex);
    return found == m_levels.end() ? nullptr : found->second;
}

} // namespace zx
