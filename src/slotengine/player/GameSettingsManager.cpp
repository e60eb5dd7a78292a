/*
 * Loads the economy settings once and derives bets and experience limits from them. A star level
 * gives a number of bets, that number gives the index of the highest bet, and the highest bet
 * scales the experience limit. Both configured lists continue by a fixed rule past their last
 * entry.
 */
#include "slotengine/player/GameSettingsManager.h"

#include "core/common/Json.h"
#include "slotengine/player/GameSettingsParser.h"

#include <algorithm>
#include <cmath>

namespace zx {
namespace {

// The rubies at the maximum bet that complete a star level: few at first, many more from the tenth star on.
float rubiesToComplete(int stars) {
    constexpr int kLastEarlyStar = 9;
    const auto level = static_cast<float>(stars);
    // Star 9 needs 16.8 rubies, star 10 already 40.
    return stars <= kLastEarlyStar ? 1.2f * level + 6.0f : 4.0f * level;
}

} // namespace

GameSettingsManager::GameSettingsManager(const std::string& path) {
    const Json document = Json::load(path);
    const GameSettingsData data = GameSettingsParser::parseGameSettingsData(document);
    const SimulationSettings simulation = GameSettingsParser::parseSimulationData(document);
    const GameplaySettingsData gameplay = GameSettingsParser::parseGameplayData(document);
    // Checked after all three parsers have run, so a fault in one section keeps the built-in
    // values for all of them.
    if (document.isValid()) {
        m_data = data;
        m_simulation = simulation;
        m_gameplay = gameplay;
    }
}

int GameSettingsManager::getValidBetCountForLevel(int stars) const {
    const std::vector<int>& counts = m_data.allowedBetsCounts;
    if (stars < std::ssize(counts))
        return counts[std::max(stars, 0)];

    // With a list of three counts ending in 6 and one more bet every 2 levels, stars 3 and 4 give
    // 7 bets and star 5 gives 8.
    const auto levelsPastList = static_cast<float>(stars - std::ssize(counts) + 1);
    const float extraBets = std::ceil(levelsPastList / static_cast<float>(m_data.betIncrementAfterLevels));
    return static_cast<int>(static_cast<float>(counts.back()) + extraBets);
}

std::int64_t GameSettingsManager::getBetAt(int index) const {
    // With the list {5000} and an increment of 5000, index 2 is two steps past the list: 15,000.
    const std::int64_t stepsPastList = index - std::ssize(m_data.validBets) + 1;
    return stepsPastList <= 0 ? m_data.validBets[index]
                              : m_data.validBets.back() + stepsPastList * m_data.betSequenceIncrement;
}

std::vector<std::int64_t> GameSettingsManager::getValidBetsForPlayerStarLevel(int stars) const {
    std::vector<std::int64_t> bets(getValidBetCountForLevel(stars));
    for (int index = 0; index < std::ssize(bets); ++index)
        bets[index] = getBetAt(index);
    return bets;
}

std::int64_t GameSettingsManager::getMaxBetForStars(int stars) const {
    return getBetAt(getValidBetCountForLevel(stars) - 1);
}

std::int64_t GameSettingsManager::getMaxBetBelowValueForGivenStars(std::int64_t value, int stars) const {
    const std::vector<std::int64_t> bets = getValidBetsForPlayerStarLevel(stars);
    const auto notBelow = std::ranges::find_if(bets, [value](std::int64_t bet) { return bet >= value; });
    // Relies on ascending bets; if none reaches the value, this is the highest bet.
    return notBelow == bets.begin() ? 0 : *std::prev(notBelow);
}

float GameSettingsManager::getXpLimitForStar(int stars) const {
    if (stars <= 0)
        return kFirstStarXpLimit;
    // At least one unit, so the limit is never 0 and can be divided by. With the built-in settings
    // star 1 has a maximum bet of 10,000, so 2 units and a limit of 7.2 * 600 = 4320.
    const std::int64_t betUnits = std::max<std::int64_t>(getMaxBetForStars(stars) / kXpBetUnit, 1);
    return rubiesToComplete(stars) * (static_cast<float>(betUnits) * static_cast<float>(kXpPerBetUnit));
}

} // namespace zx
