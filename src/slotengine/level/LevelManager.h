#pragma once

#include <map>
#include <memory>
#include <string>

namespace zx {

class LevelParser;
struct LevelData;

// Keeps each level's definition once it has been read. An open level shares its data, so dropping it here is safe.
class LevelManager {
public:
    explicit LevelManager(const LevelParser& parser) : m_parser(parser) {}

    // Does nothing for a level that is loaded. A missing or invalid definition is logged and gives false.
    bool load(const std::string& path, int levelIndex);

    bool isLevelDataLoaded(int levelIndex) const { return m_levels.contains(levelIndex); }

    // Null when the level is not loaded.
    std::shared_ptr<const LevelData> getLevelData(int levelIndex) const;

    void removeLevelData(int levelIndex) { m_levels.erase(levelIndex); }
    void clear() { m_levels.clear(); }

private:
    const LevelParser& m_parser;
    std::map<int, std::shared_ptr<const LevelData>> m_levels;
};

} // namespace zx
