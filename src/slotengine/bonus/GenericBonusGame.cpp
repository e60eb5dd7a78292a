/*
 * Adds up what opened boxes give in a data-driven pick game. Each award goes into three places:
 * the player's reward, the reward for the next game mode, and the settings of the next round. The
 * two rewards run on through the whole game, while startRound() clears the picks and index meant
 * for the next round, so these must be read before it is called.
 */
#include "slotengine/bonus/GenericBonusGame.h"

#include <algorithm>
#include <limits>

namespace zx {
namespace {

// Multipliers compound from round to round, so the result is held where later boxes can still be added to it.
template <typename Amount>
void scale(Amount& amount, float factor) {
    // A quarter of the type's range, 536,870,912 for an int: 300,000,000 doubled is held there
    // instead of reaching 600,000,000.
    constexpr auto kCeiling = static_cast<float>(std::numeric_limits<Amount>::max()) / 4;
    amount = static_cast<Amount>(std::min(static_cast<float>(amount) * factor, kCeiling));
}

} // namespace

void BonusGameReward::applyBoxReward(const BonusGameBoxReward& box, std::int64_t bet) {
    credits = static_cast<std::int64_t>(static_cast<float>(credits) + static_cast<float>(bet) * box.betMultiplier);
    gems += box.gems;
    rubies += box.rubies;
}

BonusGameReward& BonusGameReward::operator*=(float factor) {
    scale(credits, factor);
    scale(gems, factor);
    scale(rubies, factor);
    return *this;
}

void TransitionReward::applyBoxReward(const TransitionBoxReward& box) {
    freeSpinCount += box.freeSpinCount;
    multiplier += box.multiplier;
    xpMultiplier += box.xpMultiplier;
    gameModeName = box.gameModeName;
}

TransitionReward& TransitionReward::operator*=(float factor) {
    scale(freeSpinCount, factor);
    scale(multiplier, factor);
    scale(xpMultiplier, factor);
    return *this;
}

// The outcome multiplier is left alone here; it is cleared when it is taken.
void GenericBonusGameOutput::startRound() {
    m_nextRoundPicks = 0;
    m_nextRoundIndex = 0;
}

void GenericBonusGameOutput::applyAward(std::int64_t bet, const BonusGameBox& box) {
    m_reward.applyBoxReward(box.reward, bet);
    m_transitionReward.applyBoxReward(box.transitionReward);
    applyNextRoundAward(box);
}

void GenericBonusGameOutput::applyNextRoundAward(const BonusGameBox& box) {
    m_nextRoundPicks += box.nextRoundPicks;
    m_nextRoundOutcomeMultiplier += box.nextRoundOutcomeMultiplier;
    // A box without a level-up must not erase one found earlier in the round; of several, the last
    // counts.
    if (box.levelUp > 0)
        m_nextRoundIndex = box.levelUp;
}

// A factor of 0 wipes the sums, and 0 is what a box holds by default.
void GenericBonusGameOutput::applyOutcomeMultiplier(float factor) {
    m_reward *= factor;
    m_transitionReward *= factor;
    scale(m_nextRoundPicks, factor);
}

bool GenericBonusGameOutput::isCurrentRoundResultValid() const {
    return m_reward.isValidReward() || m_transitionReward.isValidReward() || hasValidNextRoundIndex();
}

} // namespace zx
