#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace zx {

// A row of card values for each level of the game: bet multipliers, and kHigherWin.
using ZuruRavoTables = std::vector<std::vector<int>>;

// The rules of the card-pick bonus game. The player turns cards until two match: a pair of numbers ends the game with
// that many times the bet, a pair of higher-win cards leads to a richer board.
class ZuruRavoBoard {
public:
    static constexpr int kCardCount = 12;
    static constexpr int kLevelCount = 3;
    static constexpr int kHigherWin = -1;
    static constexpr int kNoMatch = 0;

    struct RewardRange {
        int min = 0;
        int max = 0;
    };

    // Deals level 1. Built-in tables stand in for empty ones and, with a logged error, for those that could not be
    // played to an end.
    explicit ZuruRavoBoard(const ZuruRavoTables& tables);

    // Every board that a player can reach has kCardCount cards with a pair among them, and the last has no kHigherWin.
    static bool canBePlayedToAnEnd(const ZuruRavoTables& tables);

    // Deals a level (from 1) face down.
    void selectAndShuffleCards(int level);
    void dealNextLevel() { selectAndShuffleCards(m_level + 1); }
    int getLevel() const { return m_level; }

    int getCardValue(int position) const { return m_cards[position]; }
    bool isTurned(int position) const { return m_turned[position]; }

    // Turns a card. Gives its value when it matches one turned before, and otherwise kNoMatch.
    int findWin(int position);

    // The positions of the last match, the card just turned first.
    std::pair<int, int> getMatchedPair() const { return m_pair; }

    // The smallest and largest multiplier of the level being played.
    RewardRange getMinMaxRewardForLevel() const;

private:
    ZuruRavoTables m_tables;
    int m_level = 1;
    std::vector<int> m_cards;
    std::array<bool, kCardCount> m_turned{};
    std::pair<int, int> m_pair;
};

} // namespace zx
