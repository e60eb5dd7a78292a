/*
 * Feeds small machine definitions to PayTableData::parse and compares the whole table as text.
 * Each symbol is flattened with its lines into one string, so order, labels and amounts are
 * checked together. One test covers rewards and the order of symbols, the other the free spin
 * counts that triggers give.
 */
#include "slotengine/level/PayTableData.h"

#include "engine/files/JsonValue.h"

#include <gmock/gmock.h>

using namespace zx;
using testing::ElementsAre;

namespace {

// Each symbol as "name: count=value count=value".
std::vector<std::string> describe(std::string_view definition, float rewardMultiplier) {
    std::vector<std::string> rows;
    // The result of parsing is dereferenced at once, so each definition must be valid JSON.
    for (const auto& symbol : PayTableData::parse(*engine::parseJsonValue(definition), {}, rewardMultiplier).symbols) {
        // The name goes in first, so a symbol with no lines still gives a row, such as "Blank:".
        rows.push_back(symbol.name + ":");
        for (const auto& line : symbol.lines)
            rows.back() += " " + line.count + "=" + line.value;
    }
    return rows;
}

// A steered machine rounds each scaled reward down before paying it, and the table says what is paid: a reward of 3
// scaled by 1.25 pays 30 for a bet of 100, not 37.
TEST(PayTableTest, ListsWhatCanLandInOrderOfImportanceWithWhatItPays) {
    // The group's reward is 2 x 1.25 = 2.5, rounded down to 2 and shown as 20, and the later group
    // of the same name does not replace it. Moon has odds on the last reel alone and is still
    // listed, at 800 x 1.25 x 10 = 10,000.
    const auto rows = describe(R"({
        "WinGroupPayouts": [{"Name": "Bars", "Paytable": [{"Count": 3, "Reward": 2}]}, {"Name": "Bars", "PayTable": []}],
        "Tiles": [
            {"Name": "Ruby", "Probability": {"Default": 1}, "ExtraFlags": {"Default": {"Ruby": true}}},
            {"Name": "Bar", "Probability": {"Default": 1}, "WinGroup": "Bars", "PayTable": [{"Count": 3, "Reward": 3}]},
            {"Name": "Blank", "Probability": {"Default": 1}, "PayTable": []},
            {"Name": "Never", "Probability": {"Default": [0, 0.5, 0]}},
            {"Name": "Secret", "Probability": {"Default": 1}, "Description": ""},
            {"Name": "Moon", "Probability": {"Default": [0, 0, 1]}, "PayTable": [{"Reel": 2, "Row": 1, "Reward": 800}]},
            {"Name": "Wild", "Probability": {"Default": 1}, "ExtraFlags": {"Default": {"Wild": true}}}]})",
                               1.25F);
    EXPECT_THAT(rows, ElementsAre("Wild:", "Moon: 1x=10,000", "Bar: 3x=30 Any 3=20", "Blank:", "Ruby:"));
}

TEST(PayTableTest, ShowsTheFreeSpinsThatATriggerReallyGives) {
    // A takes the mode's own 7 for three tiles and the rule's 5-10 for four. B spans its two
    // modes, 7 and 9. C shows the smallest and largest of its values, 8-15, although 15 is not the
    // last. D leads to a mode without a spin count and gets no line.
    const auto rows = describe(R"({
        "GameModes": [{"Name": "Free", "Properties": {"FreeSpinCount": 7}}, {"Name": "Long", "Properties": {"FreeSpinCount": 9}},
                      {"Name": "Bonus", "Properties": {}}],
        "Tiles": [{"Name": "A", "Probability": {"Default": 1}}, {"Name": "B", "Probability": {"Default": 1}},
                  {"Name": "C", "Probability": {"Default": 1}}, {"Name": "D", "Probability": {"Default": 1}}],
        "Triggers": [
            {"Tile": "A", "ChangeGameModeTo": "Free",
             "Rule": [{"Count": 3}, {"Count": 4, "ActionProperties": {"FreeSpinCount": [5, 10]}}]},
            {"Tile": "B", "ChangeGameModeTo": "Free", "GameModeOptions": ["Free", "Long"], "Rule": [{"Count": 3}]},
            {"Tile": "C", "ChangeGameModeTo": "Free", "RewardOptions": {"Param": "FreeSpinCount", "Values": [8, 15, 10]},
             "Rule": [{"Count": 3}]},
            {"Tile": "D", "ChangeGameModeTo": "Bonus", "Rule": [{"Count": 3}]}]})",
                               1);
    EXPECT_THAT(rows, ElementsAre("A: 3x=7 4x=5-10", "B: 3x=7-9", "C: 3x=8-15", "D:"));
}

} // namespace
