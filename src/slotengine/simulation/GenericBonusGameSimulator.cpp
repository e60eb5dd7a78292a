/*
 * Plays the rounds of a bonus game against one output object, which collects the awards and
 * carries picks, a multiplier and the next round's index from round to round. The game ends when
 * no valid next round is named, when the index runs past the list, or at the round limit. An empty
 * list returns the output unplayed.
 */
#include "slotengine/simulation/GenericBonusGameSimulator.h"

#include "slotengine/spin/RandomNumberGenerator.h"

#include <algorithm>

namespace zx {
namespace {

// Rounds may lead to each other in a circle.
constexpr int kMaxRounds = 100;

// Each of these awards boxes in the order given and returns the sum of their outcome multipliers.

float playPicks(GenericBonusGameOutput& output, std::int64_t bet, const std::vector<BonusGameBox>& boxes,
                std::int64_t picks) {
    float outcomeMultiplier = 0.0f;
    for (auto box = boxes.begin(); box != boxes.end() && picks > 0; ++box) {
        output.applyAward(bet, *box);
        outcomeMultiplier += box->outcomeMultiplier;
        // With 2 picks left, a box with 1 extra pick leaves 2 - 1 + 1 = 2. A completing box ends
        // the round at once, whatever extra picks it holds.
        picks = box->completesRound ? 0 : picks - 1 + box->extraPicks;
    }
    return outcomeMultiplier;
}

float playMatches(GenericBonusGameOutput& output, std::int64_t bet, const std::vector<BonusGameBox>& boxes,
                  int matches) {
    for (auto box = boxes.begin(); box != boxes.end(); ++box) {
        // Counts the equal boxes opened so far, this one included. With 3 matches needed, the
        // order A, B, A, A pays A once, at the fourth box.
        if (box->completesRound || std::count(boxes.begin(), box + 1, *box) == matches) {
            output.applyAward(bet, *box);
            return box->outcomeMultiplier;
        }
    }
    return 0.0f;
}

void playRound(GenericBonusGameOutput& output, std::int64_t bet, const GenericBonusGameData& round) {
    const std::int64_t picks = std::int64_t{round.playerPicks} + output.getAndResetNextRoundPicks();
    float outcomeMultiplier = output.getAndResetNextRoundOutcomeMultiplier();
    output.startRound();

    std::vector<BonusGameBox> boxes = round.boxes;
    RandomNumberGenerator::shuffle(boxes);
    outcomeMultiplier += round.playerMatches > 0 ? playMatches(output, bet, boxes, round.playerMatches)
                                                 : playPicks(output, bet, boxes, picks);
    // Multipliers add up, so 2 carried over and 3 from a box apply as 5. A sum of 0 means that
    // none was won, and applying it is skipped.
    if (outcomeMultiplier > 0.0f)
        output.applyOutcomeMultiplier(outcomeMultiplier);
    output.finishRound();
}

} // namespace

GenericBonusGameOutput simulateGenericBonusGame(std::int64_t bet, const std::vector<GenericBonusGameData>& rounds) {
    GenericBonusGameOutput output;
    while (output.getNextRoundIndexToPlay() < std::ssize(rounds) && output.getRoundsPlayed() < kMaxRounds) {
        playRound(output, bet, rounds[output.getNextRoundIndexToPlay()]);
        if (!output.hasValidNextRoundIndex())
            break;
    }
    return output;
}

} // namespace zx
