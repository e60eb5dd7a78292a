#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace zx {

// What a box pays the player.
struct BonusGameBoxReward {
    float betMultiplier = 0.0f;
    std::int64_t gems = 0;
    int rubies = 0;

    bool operator==(const BonusGameBoxReward&) const = default;
};

// What a box gives to the game mode that follows.
struct TransitionBoxReward {
    int freeSpinCount = 0;
    int multiplier = 0;
    int xpMultiplier = 0;
    std::string gameModeName;

    bool operator==(const TransitionBoxReward&) const = default;
};

struct BonusGameBox {
    BonusGameBoxReward reward;
    TransitionBoxReward transitionReward;
    int extraPicks = 0;
    bool completesRound = false;
    float outcomeMultiplier = 0.0f;
    int nextRoundPicks = 0;
    float nextRoundOutcomeMultiplier = 0.0f;
    int levelUp = 0; // the index of the round to play next; 0 for none

    bool operator==(const BonusGameBox&) const = default;
};

// One round of a pick game that is described entirely by data.
struct GenericBonusGameData {
    int playerPicks = 0;
    int playerMatches = 0;
    std::vector<BonusGameBox> boxes;
};

// The sum of what the opened boxes pay.
struct BonusGameReward {
    std::int64_t credits = 0;
    std::int64_t gems = 0;
    int rubies = 0;

    void applyBoxReward(const BonusGameBoxReward& box, std::int64_t bet);
    BonusGameReward& operator*=(float factor);
    bool isValidReward() const { return credits != 0 || gems != 0 || rubies != 0; }
};

// The sum of what the opened boxes give to the next game mode. The last box decides its name, even by naming none.
struct TransitionReward {
    int freeSpinCount = 0;
    int multiplier = 0;
    int xpMultiplier = 0;
    std::string gameModeName;

    void applyBoxReward(const TransitionBoxReward& box);
    TransitionReward& operator*=(float factor);
    bool isValidReward() const {
        return freeSpinCount > 0 || multiplier > 0 || xpMultiplier > 0 || !gameModeName.empty();
    }
};

// The state of one generic bonus game while it is played.
class GenericBonusGameOutput {
public:
    void startRound();
    void finishRound() { ++m_roundsPlayed; }

    void applyAward(std::int64_t bet, const BonusGameBox& box);
    void applyNextRoundAward(const BonusGameBox& box);
    void applyOutcomeMultiplier(float factor);

    int getAndResetNextRoundPicks() { return std::exchange(m_nextRoundPicks, 0); }
    float getAndResetNextRoundOutcomeMultiplier() { return std::exchange(m_nextRoundOutcomeMultiplier, 0.0f); }
    bool hasValidNextRoundIndex() const { return m_nextRoundIndex != 0; }
    int getNextRoundIndexToPlay() const { return m_nextRoundIndex; }

    const BonusGameReward& getBonusGameReward() const { return m_reward; }
    const TransitionReward& getTransitionReward() const { return m_transitionReward; }
    int getRoundsPlayed() const { return m_roundsPlayed; }
    bool isCurrentRoundResultValid() const;

private:
    BonusGameReward m_reward;
    TransitionReward m_transitionReward;
    int m_roundsPlayed = 0;
    int m_nextRoundPicks = 0;
    float m_nextRoundOutcomeMultiplier = 0.0f;
    int m_nextRoundIndex = 0;
};

} // namespace zx
