/*
 * Holds the rules of a pair-matching card game over several boards. The constructor settles on
 * tables that can be finished, then deals the first level; findWin() turns cards one by one and
 * reports a match. On a pair of kHigherWin the caller deals the next level, which turns every card
 * face down again.
 */
#include "slotengine/bonus/ZuruRavoBoard.h"

#include "engine/base/Log.h"
#include "slotengine/spin/RandomNumberGenerator.h"

#include <algorithm>
#include <set>

namespace zx {
namespace {

const ZuruRavoTables kBuiltInTables = {
    {-1, -1, -1, -1, 2, 2, 3, 3, 4, 4, 5, 5},
    {-1, -1, -1, -1, 3, 3, 6, 6, 8, 8, 10, 10},
    {6, 6, 8, 8, 9, 9, 11, 11, 12, 12, 15, 15},
};

// Fewer distinct values than cards means that some value occurs twice.
bool isPlayable(const std::vector<int>& row) {
    const auto isCard = [](int value) { return value > 0 || value == ZuruRavoBoard::kHigherWin; };
    const bool hasPair = std::set(row.begin(), row.end()).size() < row.size();
    return row.size() == ZuruRavoBoard::kCardCount && std::ranges::all_of(row, isCard) && hasPair;
}

} // namespace

// Only the rows that a player can reach matter.
bool ZuruRavoBoard::canBePlayedToAnEnd(const ZuruRavoTables& tables) {
    // Ends with false at a row that is not playable, or when the rows run out while a pair of
    // kHigherWin could still lead on. With fewer than two such cards the player cannot leave the
    // level, so later rows are not examined.
    for (int level = 1; level <= std::ssize(tables) && isPlayable(tables[level - 1]); ++level) {
        const auto higherWins = std::ranges::count(tables[level - 1], ZuruRavoBoard::kHigherWin);
        if (level == ZuruRavoBoard::kLevelCount)
            return higherWins == 0;
        if (higherWins < 2)
            return true;
    }
    return false;
}

namespace {

const ZuruRavoTables& chooseTables(const ZuruRavoTables& tables) {
    if (ZuruRavoBoard::canBePlayedToAnEnd(tables))
        return tables;
    if (!tables.empty())
        engine::log::error("ZuruRavo.json: \"BonusValues\" cannot be played to an end; using the built-in rows");
    return kBuiltInTables;
}

} // namespace

ZuruRavoBoard::ZuruRavoBoard(const ZuruRavoTables& tables) : m_tables(chooseTables(tables)) {
    selectAndShuffleCards(1);
}

void ZuruRavoBoard::selectAndShuffleCards(int level) {
    m_level = level;
    // A copy, so shuffling leaves the table as it was; the level must have a row there.
    m_cards = m_tables[level - 1];
    m_turned = {};
    RandomNumberGenerator::shuffle(m_cards);
}

// If position 2 lies turned with a 3, turning a 3 at position 7 returns 3 and stores the pair {7,
// 2}.
int ZuruRavoBoard::findWin(int position) {
    m_turned[position] = true;
    for (int other = 0; other < kCardCount; ++other) {
        if (other != position && m_turned[other] && m_cards[other] == m_cards[position]) {
            m_pair = {position, other};
            return m_cards[position];
        }
    }
    return kNoMatch;
}

ZuruRavoBoard::RewardRange ZuruRavoBoard::getMinMaxRewardForLevel() const {
    RewardRange range;
    for (const int value : m_cards) {
        range.max = std::max(range.max, value);
        // A min of 0 means none found yet. kHigherWin is skipped, so the built-in first row gives
        // 2 to 5.
        if (value > 0 && (range.min == 0 || value < range.min))
            range.min = value;
    }
    return range;
}

} // namespace zx
