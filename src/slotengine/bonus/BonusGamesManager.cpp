/*
 * Reads the bonus game files of a level, checks them and keeps their values by level index.
 * Loading picks a parser by the game's name, and the parsers report faults through the Json
 * document instead of returning them, so a file counts as good only if the document is still valid
 * after parsing. A level's values are stored together or not at all. The getters look the level up
 * afterwards and find empty lists when nothing is stored.
 */
#include "slotengine/bonus/BonusGamesManager.h"

#include "slotengine/bonus/BonusGamePickAnObjectSimulator.h"
#include "slotengine/bonus/GenericBonusGameParser.h"
#include "slotengine/bonus/ZuruRavoBoard.h"
#include "slotengine/level/JsonReading.h"

namespace zx {
namespace {

namespace BonusGamesParser {

constexpr float kMaxBetMultiplier = 1'000'000.0f;

// A multiplier above 0, or a card that leads to the next board.
int readCard(const Json& json) {
    // The fallback of 0 is itself refused below, so it cannot pass for a card.
    const int value = json.as<int>(0);
    if (value <= 0 && value != ZuruRavoBoard::kHigherWin)
        json.fail(fmt::format("must be above 0, or {} for the next board", ZuruRavoBoard::kHigherWin));
    return value;
}

std::vector<std::vector<int>> parseZuruRavoData(const Json& file) {
    const Json boards = file.required("BonusValues");
    std::vector<std::vector<int>> tables;
    for (const Json& board : boards.items()) {
        if (board.size() != ZuruRavoBoard::kCardCount)
            board.fail(fmt::format("needs {} cards", ZuruRavoBoard::kCardCount));
        std::vector<int>& cards = tables.emplace_back();
        for (const Json& card : board.items())
            cards.push_back(readCard(card));
    }
    // Judged only when the single cards are in order, since the test of whole boards would
    // otherwise run on values already known to be bad.
    if (file.isValid() && !ZuruRavoBoard::canBePlayedToAnEnd(tables))
        boards.fail(fmt::format("needs boards with a pair on each, the last of the {} without {}",
                                ZuruRavoBoard::kLevelCount, ZuruRavoBoard::kHigherWin));
    return tables;
}

std::vector<float> readMultipliers(const Json& file, std::size_t least) {
    const Json values = file.required("BetMultipliers");
    std::vector<float> multipliers;
    for (const Json& value : values.items())
        multipliers.push_back(reading::inRange(value, 0.0f, kMaxBetMultiplier));
    if (file.isValid() && multipliers.size() < least)
        values.fail(fmt::format("needs at least {} values", least));
    return multipliers;
}

std::vector<float> parsePickAnObjectData(const Json& file) {
    return readMultipliers(file, BonusGamePickAnObjectSimulator::kObjectCount);
}

// The wheel needs exactly kWheelSectorCount values: readMultipliers() refuses fewer, and the check
// here refuses more.
std::vector<float> parseWheelSpinData(const Json& file) {
    std::vector<float> multipliers = readMultipliers(file, BonusGamesManager::kWheelSectorCount);
    if (file.isValid() && multipliers.size() > BonusGamesManager::kWheelSectorCount)
        file["BetMultipliers"].fail(fmt::format("needs {} values", BonusGamesManager::kWheelSectorCount));
    return multipliers;
}

} // namespace BonusGamesParser

// The data is overwritten even when the file has faults, so the caller must drop it on false.
template <typename Data>
bool loadFile(const std::string& path, Data& data, Data (*parse)(const Json&)) {
    const Json file = Json::load(path);
    data = parse(file);
    return file.isValid();
}

} // namespace

// The folder must bring its own trailing separator: "levels/3/" and "WheelSpin" give
// "levels/3/WheelSpin.json". Matching against the fixed names keeps any other text out of the
// path.
std::string BonusGamesManager::filePath(const std::string& levelFolder, const std::string& name) {
    const bool isKnown = name == kZuruRavo || name == kPickAnObject || name == kWheelSpin || name == kGenericBonusGame;
    return isKnown ? fmt::format("{}{}.json", levelFolder, name) : std::string();
}

bool BonusGamesManager::loadBonusGameLayers(const std::string& levelFolder, const std::set<std::string>& names,
                                            int levelIndex) {
    // Filled apart from m_levels, so that a half-read set is never visible to the getters.
    LevelBonusGames games;
    bool isRead = true;
    for (const std::string& name : names) {
        const std::string path = filePath(levelFolder, name);
        if (path.empty())
            continue;
        // After the first failure the && skips the remaining files, as the level is lost anyway.
        if (name == kZuruRavo)
            isRead = isRead && loadFile(path, games.zuruRavo, BonusGamesParser::parseZuruRavoData);
        else if (name == kPickAnObject)
            isRead = isRead && loadFile(path, games.pickAnObject, BonusGamesParser::parsePickAnObjectData);
        else if (name == kWheelSpin)
            isRead = isRead && loadFile(path, games.wheelSpin, BonusGamesParser::parseWheelSpinData);
        else
            isRead = isRead && loadFile(path, games.generic, GenericBonusGameParser::parseGenericBonusGameData);
    }
    if (!isRead) {
        // Values from an earlier load go too; otherwise the level would play on with old numbers
        // after a failed reload.
        m_levels.erase(levelIndex);
        return false;
    }
    m_levels[levelIndex] = std::move(games);
    return true;
}

std::vector<std::int64_t> BonusGamesManager::getWheelSpinAmounts(int levelIndex, std::int64_t bet) const {
    std::vector<std::int64_t> amounts;
    // The cast comes before the multiplication: 2.75 at a bet of 100 pays 200, and a value below 1
    // pays nothing.
    for (const float multiplier : getWheelSpinData(levelIndex))
        amounts.push_back(static_cast<std::int64_t>(multiplier) * bet);
    return amounts;
}

// The result refers into m_levels, so what a getter returns must not be held across a reload of
// that level or clear(). The shared empty set lets callers read a level that has no entry.
const BonusGamesManager::LevelBonusGames& BonusGamesManager::find(int levelIndex) const {
    static const LevelBonusGames none;
    const auto found = m_levels.find(levelIndex);
    return found == m_levels.end() ? none : found->second;
}

} // namespace zx
