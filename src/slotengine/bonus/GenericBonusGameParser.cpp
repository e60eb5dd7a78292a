/*
 * Turns the "Rounds" of a bonus game document into plain structs, each round with its picks,
 * matches and boxes. Parsing does not stop at a fault: the result is complete in shape but means
 * something only if the document is still valid afterwards, which the caller must ask.
 */
#include "slotengine/bonus/GenericBonusGameParser.h"

#include "slotengine/level/JsonReading.h"

namespace zx::GenericBonusGameParser {
namespace {

// Keeps the sums of a game far from overflowing.
constexpr int kMaxAmount = 1'000'000;

// With each count held to a million, an int sum has room for 2,147 boxes at the limit.
BonusGameBox parseBox(const Json& box) {
    const auto count = [&](const char* key) { return reading::inRange(box[key], 0, kMaxAmount); };
    const auto factor = [&](const char* key) { return reading::inRange<float>(box[key], 0, kMaxAmount); };
    // The inner braces fill the reward structs by position, so reordering the fields of
    // BonusGameBoxReward or TransitionBoxReward would silently swap values here.
    return {
        .reward = {factor("BetMultiplier"), count("Gems"), count("Rubies")},
        .transitionReward = {count("FreeSpinCountProperty"), count("MultiplierProperty"), count("XPMultiplierProperty"),
                             box.get("GameMode", "")},
        .extraPicks = count("ExtraPicks"),
        .completesRound = reading::isTrue(box["CompletesRound"]),
        .outcomeMultiplier = factor("OutcomeMultiplier"),
        .nextRoundPicks = count("NextRoundPicks"),
        .nextRoundOutcomeMultiplier = factor("NextRoundOutcomeMultiplier"),
        .levelUp = count("LevelUp"),
    };
}

std::vector<BonusGameBox> parseBoxes(const Json& entries) {
    std::vector<BonusGameBox> boxes;
    for (const Json& entry : entries.items())
        boxes.push_back(parseBox(entry));
    return boxes;
}

} // namespace

// Rounds keep the order of the document, because a box's levelUp names the next round by its
// index.
std::vector<GenericBonusGameData> parseGenericBonusGameData(const Json& document) {
    std::vector<GenericBonusGameData> rounds;
    for (const Json& entry : document.required("Rounds").items()) {
        GenericBonusGameData& round = rounds.emplace_back();
        round.playerPicks = reading::inRange(entry["PlayerPicks"], 0, kMaxAmount);
        round.playerMatches = reading::inRange(entry["PlayerMatches"], 0, kMaxAmount);
        round.boxes = parseBoxes(entry.required("Boxes"));
    }
    return rounds;
}

} // namespace zx::GenericBonusGameParser
