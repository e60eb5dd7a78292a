/*
 * Reads one level's jackpot settings from JSON into a model, holding amounts and the period to
 * ranges that later sums can bear. Faults gather in the document, whose validity is asked once at
 * the end.
 */
#include "slotengine/jackpot/JackpotParser.h"

#include "slotengine/level/JsonReading.h"

#include <limits>

namespace zx::JackpotParser {
namespace {

// Sums of amounts, and a period in seconds, must stay inside their types.
constexpr std::int64_t kMaxAmount = 1'000'000'000'000'000;
// 35,791,394 minutes, which is 2,147,483,640 seconds and just fits an int.
constexpr int kMaxMinutes = std::numeric_limits<int>::max() / 60;

} // namespace

// The model is filled in even when the result is false, so it must then be discarded.
bool parseAndMakeJackpotModel(const Json& document, JackpotModel& model, int levelId) {
    model.levelId = levelId;
    model.minJackpotValue = reading::inRange<std::int64_t>(document["min_jackpot_value"], 0, kMaxAmount);
    model.maxJackpotValue = reading::inRange<std::int64_t>(document["max_jackpot_value"], 0, kMaxAmount);
    model.timeupMinutes = reading::inRange(document.required("jackpot_timeup_minutes"), 1, kMaxMinutes);
    model.fakePlayerWinProbability = document.get("fake_player_win_probability", 0.0f);

    const Json criteria = document.required("eligibility_criteria");
    // Any word other than "min" selects the maximum-bet rule, for which "min_bet" is not read.
    const bool hasMinBet = criteria.get<std::string>("bet") == "min";
    model.eligibilityType = hasMinBet ? JackpotEligibilityType::MinBet : JackpotEligibilityType::MaxBet;
    // Read as a double and cut to a whole number: 250.75 becomes 250.
    model.minBet =
        hasMinBet ? static_cast<std::int64_t>(reading::inRange<double>(criteria["min_bet"], 0, kMaxAmount)) : 0;
    return document.isValid();
}

std::shared_ptr<JackpotModel> loadJackpotModel(const std::string& path, int levelId) {
    auto model = std::make_shared<JackpotModel>();
    return parseAndMakeJackpotModel(Json::load(path), *model, levelId) ? model : nullptr;
}

} // namespace zx::JackpotParser
