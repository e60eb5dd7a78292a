#include "slotengine/bonus/BonusGamesManager.h"

#include "engine/files/FileSystem.h"
#include "slotengine/bonus/GenericBonusGameParser.h"
#include "slotengine/level/JsonReading.h"

namespace zx {
namespace {

namespace BonusGamesParser {

constexpr float kMaxBetMultiplier = 1'000'000.0f;

std::vector<std::vector<int>> parseZuruRavoData(const Json& file) {
    return file.get<std::vector<std::vector<int>>>("BonusValues");
}

std::vector<float> parsePickAnObjectData(const Json& file) {
    std::vector<float> multipliers;
    for (const Json& value : file.required("BetMultipliers").items())
        multipliers.push_back(reading::inRange(value, 0.0f, kMaxBetMultiplier));
    return multipliers;
}

std::vector<float> parseWheelSpinData(const Json& file) {
    std::vector<float> multipliers = parsePickAnObjectData(file);
    if (file.isValid() && multipliers.size() != BonusGamesManager::kWheelSectorCount)
        file["BetMultipliers"].fail(fmt::format("needs {} values", BonusGamesManager::kWheelSectorCount));
    return multipliers;
}

} // namespace BonusGamesParser

template <typename Data>
Data loadFile(const std::string& path, Data (*parse)(const Json&)) {
    const Json file = Json::load(path);
    Data data = parse(file);
    return file.isValid() ? data : Data{};
}

} // namespace

void BonusGamesManager::loadBonusGameLayers(const std::string& levelFolder, const std::set<std::string>& names,
                                            int levelIndex) {
    LevelBonusGames games;
    for (const std::string& name : names) {
        const std::string path = levelFolder + name + ".json";
        if (!engine::isSafeRelativePath(name) || !engine::files().exists(path))
            continue;

        if (name == kZuruRavo)
            games.zuruRavo = loadFile(path, BonusGamesParser::parseZuruRavoData);
        else if (name == kPickAnObject)
            games.pickAnObject = loadFile(path, BonusGamesParser::parsePickAnObjectData);
        else if (name == kWheelSpin)
            games.wheelSpin = loadFile(path, BonusGamesParser::parseWheelSpinData);
        else if (name == kGenericBonusGame)
            games.generic = loadFile(path, GenericBonusGameParser::parseGenericBonusGameData);
    }
    m_levels[levelIndex] = std::move(games);
}

std::vector<std::int64_t> BonusGamesManager::getWheelSpinAmounts(int levelIndex, std::int64_t bet) const {
    std::vector<std::int64_t> amounts;
    for (const float multiplier : getWheelSpinData(levelIndex))
        amounts.push_back(static_cast<std::int64_t>(multiplier) * bet);
    return amounts;
}

const BonusGamesManager::LevelBonusGames& BonusGamesManager::find(int levelIndex) const {
    static const LevelBonusGames none;
    const auto found = m_levels.find(levelIndex);
    return found == m_levels.end() ? none : found->second;
}

} // namespace zx
