/*
 * Converts the settings document into plain structs, one public function per section. Each starts
 * from the struct's initial values and overwrites them with what it reads. Nothing here stops at a
 * fault, so the caller must check the document's validity before it uses a result.
 */
#include "slotengine/player/GameSettingsParser.h"

#include "slotengine/level/JsonReading.h"
#include "slotengine/level/assets/SpinSettingsParser.h"

#include <limits>

namespace zx::GameSettingsParser {
namespace {

// The lower bound of 1 matters to the users of these values: the level increment is a divisor, and
// a level must allow at least one bet.
int readPositive(const Json& json) {
    return reading::inRange(json, 1, std::numeric_limits<int>::max());
}

// The list must not be empty because the settings manager extends it from its last entry. Entries
// are limited to the range of int, even for the 64-bit bets.
template <typename T>
std::vector<T> readInitialList(const Json& section) {
    std::vector<T> list;
    for (const Json& entry : reading::nonEmptyItems(section.required("InitialList")))
        list.push_back(readPositive(entry));
    return list;
}

void parseCommonData(GameSettingsData& data, const Json& document) {
    data.startCredits = document.get<std::int64_t>("StartCredits");
    data.startGems = document.get<std::int64_t>("StartGems");
    data.startingStars = reading::inRange(document.required("StartingStars"), 0, kMaxStars);
    data.startingXp = document.get<float>("StartingXp");
}

void parseValidBetsData(GameSettingsData& data, const Json& section) {
    // The file's order is kept without sorting, so the file itself must list the bets in ascending
    // order.
    data.validBets = readInitialList<std::int64_t>(section);
    data.betSequenceIncrement = readPositive(section.required("BetSequenceIncrement"));
}

void parseAllowedBetsCountData(GameSettingsData& data, const Json& section) {
    data.allowedBetsCounts = readInitialList<int>(section);
    data.betIncrementAfterLevels = readPositive(section.required("BetIncrementAfterLevels"));
}

} // namespace

GameSettingsData parseGameSettingsData(const Json& document) {
    GameSettingsData data;
    parseCommonData(data, document);
    parseValidBetsData(data, document.required("ValidBets"));
    parseAllowedBetsCountData(data, document.required("AllowedBetsCount"));
    return data;
}

SimulationSettings parseSimulationData(const Json& document) {
    const Json json = document.required("SimulationSettings");
    SimulationSettings settings;
    settings.spinCount = json.get<std::int64_t>("SimulationSpinCount");
    settings.betAmount = json.get<std::int64_t>("SimulationBetAmount");
    settings.isAutoMaxBetOn = reading::isTrue(json.required("IsAutoMaxBetOn"));
    settings.runsTo0 = json.get<std::int64_t>("RunsTo0");
    // The three thresholds are optional as a group: BigWin decides whether the other two are read,
    // and without it all stay 0.
    if (json.has("BigWin"))
        settings.bigWinPercentages = {json.get<float>("BigWin"), json.get<float>("MegaWin"),
                                      json.get<float>("ZunovexaWin")};
    // Without the key, the initial -1 remains.
    settings.pickAGameModeChoiceIndex = json.get("PickAGameModeChoiceIndex", settings.pickAGameModeChoiceIndex);
    return settings;
}

GameplaySettingsData parseGameplayData(const Json& document) {
    const Json json = document.required("GameplaySettings");
    return {SpinSettingsPerTypeParser::parse(json, {}), reading::isTrue(json["EnableStartSpinOnTappingGrid"])};
}

} // namespace zx::GameSettingsParser
