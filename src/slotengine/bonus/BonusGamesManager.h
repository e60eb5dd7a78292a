#pragma once

#include "slotengine/bonus/GenericBonusGame.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace zx {

// Keeps the values of each level's bonus games, read from "<name>.json" in the level's folder.
class BonusGamesManager {
public:
    // The names that a "BonusGame" property may give.
    static constexpr const char* kZuruRavo = "ZuruRavo";
    static constexpr const char* kPickAnObject = "PickAnObject";
    static constexpr const char* kWheelSpin = "WheelSpin";
    static constexpr const char* kGenericBonusGame = "GenericBonusGame";

    static constexpr int kWheelSectorCount = 16;

    // Replaces the level's values. A game of a known kind needs its file, read whole and making sense (the wheel's 16
    // amounts, enough prizes, no negative ones): else the first fault is logged with the file and the key, the level
    // keeps no values and the result is false. A name of no known kind is skipped.
    bool loadBonusGameLayers(const std::string& levelFolder, const std::set<std::string>& names, int levelIndex);
    void clear() { m_levels.clear(); }

    // The file of the game of that name; empty for a name of no known kind, or one that is not a plain file name.
    static std::string filePath(const std::string& levelFolder, const std::string& name);

    // Empty when the level has none.
    const std::vector<std::vector<int>>& getZuruRavoData(int levelIndex) const { return find(levelIndex).zuruRavo; }
    const std::vector<float>& getPickAnObjectData(int levelIndex) const { return find(levelIndex).pickAnObject; }
    const std::vector<float>& getWheelSpinData(int levelIndex) const { return find(levelIndex).wheelSpin; }
    const std::vector<GenericBonusGameData>& getGenericBonusGameData(int levelIndex) const {
        return find(levelIndex).generic;
    }

    // What each sector of the level's wheel pays: the whole part of its value times the bet. Empty without a wheel.
    std::vector<std::int64_t> getWheelSpinAmounts(int levelIndex, std::int64_t bet) const;

private:
    struct LevelBonusGames {
        std::vector<std::vector<int>> zuruRavo;
        std::vector<float> pickAnObject;
        std::vector<float> wheelSpin;
        std::vector<GenericBonusGameData> generic;
    };

    const LevelBonusGames& find(int levelIndex) const;

    std::map<int, LevelBonusGames> m_levels;
};

} // namespace zx
