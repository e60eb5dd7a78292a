/*
 * Loads small level definitions through the parser and checks what becomes of them: the values and
 * fallbacks of a good one, the errors of a bad one. Tests either open a Definition, which throws
 * if it is refused, and read the result from modes, or call levels.load and compare the errors
 * that takeErrors hands over. The two tables of broken definitions swap one piece of the same rich
 * text per case, so a case depends on the first place where its piece occurs. The last three tests
 * hand triggers to ExternalTriggerManager, which completes them from the level.
 */
#include "MachineTest.h"

#include "slotengine/level/LevelChecks.h"
#include "slotengine/modes/ExternalTriggerManager.h"
#include "slotengine/rules/TriggerRules.h"
#include "slotengine/rules/WinRules.h"

namespace zx {
namespace {

using namespace testing;
using LevelParserTest = MachineTest;

// Uses every section, so that one replacement can break any of them.
const Definition kRich{
    .defaultProperties =
        "'EmptySpaceAboveAndBelow': true, 'Meters': [{'Name': 'M', 'Start': 0, 'ExitPoints': [{'ExitPoint': 50, "
        "'Priority': 7, 'ChangeGameModeTo': 'Free', 'TransitionType': 'HiddenSelectionPopup', "
        "'RewardOptions': {'Param': 'XPMultiplier', 'Values': [2]}, 'ActionProperties': {}}]}]",
    .tiles = {tile('A', pays(10), "[1, 2]"), tile('B', flags("'Stacked': {'Height': [1, 2]}")),
              tile('G', ", 'WinGroup': 'Any', 'Algorithm': 'Scatter'", "[1, 0], 'Free': 0"),
              tile('P', ", 'Algorithm': 'Precise', 'PayTable': [{'Reel': 4, 'Row': 2, 'Reward': 5}]", "[9]")},
    .triggers = {trigger('G', "Free", "Scatter", "{'Count': 3, 'ActionProperties': {'FreeSpinCount': [5, 7, 9]}}", 2),
                 trigger('A', "Bonus", "LeftToRight", kThreeOrMore)},
    .groups = "{'Name': 'Any', 'Paytable': [{'Count': 3, 'Reward': 1}, {'Count': 5, 'Reward': 9}]}",
};

TEST_F(LevelParserTest, ReadsModesTilesAndTriggersWithTheirFallbacks) {
    open(kRich);
    const LevelData& level = *modes.getLevelData();
    const GameModeData& base = level.gameModes.at("Default");
    const GameModeData& free = level.gameModes.at("Free");

    // The definition gives lines for Default alone and says nothing of empty space in Free, so
    // both reach Free as fallbacks.
    EXPECT_EQ(free.winlines, base.winlines);
    EXPECT_TRUE(GameMode("Free", free.defaultProperties).hasEmptySpace());
    EXPECT_THAT(level.bonusGameNames, ElementsAre("PickAnObject"));

    // The two weights cover reels 0 and 1, and the other three reels are filled with 0. The tile
    // counts as highest paying on just those two reels, although its 30 for five is the top reward
    // of the level.
    EXPECT_THAT(tileNamed('A')->weights, ElementsAre(1, 2, 0, 0, 0));
    EXPECT_THAT(tileNamed('A')->isHighestPaying, ElementsAre(true, true, false, false, false));
    // The pay table is written 3, 5, 4, yet the line rule lists its counts from the highest down,
    // while the group's come out 3 before 5. Code that walks these counts has to know which order
    // its rule keeps.
    EXPECT_THAT(tileNamed('A')->winRule->getPayTableWinCounts(), ElementsAre(5, 4, 3));
    EXPECT_THAT(tileNamed('G')->groupWinRule->getPayTableWinCounts(), ElementsAre(3, 5));

    // G has weight 0 in Free. That removes the tile from the mode and its trigger too, even though
    // the trigger names Free among its modes.
    EXPECT_THAT(free.tiles, Not(Contains(Field(&SlotTile::id, 'G'))));
    EXPECT_THAT(free.triggers, ElementsAre(Field(&Trigger::tileId, 'A')));
    // The mode is built from the properties of the trigger's row alone. The row as written holds
    // just spin counts, so the multiplier of 2 shows that Free's own properties were merged into
    // it on loading. The row lists 5, 7 and 9, so the test accepts a range, and the mode's own 3
    // must not come through.
    const GameMode started("Free", base.triggers.front().rule->getGameModeProperties());
    EXPECT_THAT(started.getFreeSpinCount(), AllOf(Ge(5), Le(9)));
    EXPECT_EQ(started.getMultiplier(), 2);

    // The priorities are 2 for G, 1 for A and 7 for the meter's exit point. Bonus, which A starts,
    // passes as higher with the smallest of them, so a lower number ranks first here.
    EXPECT_TRUE(LevelChecks::arePrioritiesUnique(level));
    EXPECT_TRUE(LevelChecks::isBonusHigherPriority(level));
    EXPECT_TRUE(LevelChecks::isMeterAndTriggerToFreeSpinModeDefined(level));
}

TEST_F(LevelParserTest, AFlagThatTheKeyAloneSetsIsSetByAnyValueNullIncluded) {
    // Expanding and ExpandingSingle are set as soon as their key is present, so null, false and 0
    // turn them on. Ruby is the contrast: its value is read, and null or false leaves it off.
    const struct {
        std::string members;
        bool expanding, expandingSingle, ruby;
    } cases[] = {
        {"'Expanding': null, 'ExpandingSingle': null", true, true, false},
        {"'Expanding': false, 'Ruby': false", true, false, false},
        {"'Ruby': null, 'ExpandingSingle': 0", false, true, false},
        {"'Ruby': true", false, false, true},
    };
    for (const auto& [members, expanding, expandingSingle, ruby] : cases) {
        // Opening clears the loaded levels and fills slot 0 again, so the tile is looked up anew
        // in each case.
        open({.tiles = {tile('E', flags(members))}});
        const ExtraflagsContainer& flags = tileNamed('E')->flags;
        EXPECT_EQ(flags.expanding != nullptr, expanding) << members;
        EXPECT_EQ(flags.expandingSingle != nullptr, expandingSingle) << members;
        EXPECT_EQ(flags.ruby != nullptr, ruby) << members;
    }

    // A trigger's row that names the empty space, with any value, takes it away from the mode that it starts.
    for (const auto& [value, inherits] : {std::pair{"null", false}, {"true", false}, {"", true}}) {
        // An empty value stands for a row without the key, the one case in which the setting of
        // Default is inherited.
        const std::string row = *value ? fmt::format("'EmptySpaceAboveAndBelow': {}", value) : "";
        // The doubled braces are escapes for fmt::format and come out as single ones, so an empty
        // row gives 'ActionProperties': {}.
        open({.defaultProperties = "'EmptySpaceAboveAndBelow': true",
              .triggers = {
                  trigger('.', "Free", "Scatter", fmt::format("{{'Count': 3, 'ActionProperties': {{{}}}}}", row))}});
        const GameModeData& base = modes.getLevelData()->gameModes.at("Default");
        EXPECT_EQ(GameMode("Free", base.triggers.front().rule->getGameModeProperties()).hasEmptySpace(), inherits)
            << value;
    }
}

TEST_F(LevelParserTest, ChecksFindClashingPrioritiesWithoutRefusingTheLevel) {
    // Both triggers take the helper's default priority of 1. The level still opens, since open
    // would throw if it were refused, and a tie counts neither as unique nor as Bonus being
    // higher.
    open({.triggers = {trigger('.', "Free", "Scatter", kThreeOrMore), trigger('.', "Bonus", "Scatter", kThreeOrMore)}});
    EXPECT_FALSE(LevelChecks::arePrioritiesUnique(*modes.getLevelData()));
    EXPECT_FALSE(LevelChecks::isBonusHigherPriority(*modes.getLevelData()));
}

TEST_F(LevelParserTest, RefusesABrokenDefinitionNamingFileAndKey) {
    const struct {
        std::string good, bad, key;
    } cases[] = {
        {"'Triggers'", "'Triggers' [", "line 1"},
        {"'MinEngineVersion'", "'Version'", "MinEngineVersion"},
        {"'Name': 'Default'", "'Name': 'Base'", "GameModes"},
        {"'Name': 'Bonus'", "'Name': 'Free'", "GameModes[2].Name"},
        {"'Multiplier': [2]", "'Multiplier': 2", "Properties.Multiplier"},
        {"'FreeSpinCount': 3", "'FreeSpinCount': []", "Properties.FreeSpinCount"},
        {"[5, 7, 9]", "[9, 5]", "ActionProperties.FreeSpinCount"},
        {"'PickAnObject'", "'../secret'", "BonusGame"},
        {"'PickAnObject'", "'/etc/secret'", "BonusGame"},
        {"'Direct'", "'GenericTransitionPopup', 'GenericTransitionJSON': '../x'", "GenericTransitionJSON"},
        {"'Direct'", "'PickAGameModePopup', 'GameModeOptions': ['Nowhere']", "GameModeOptions[0]"},
        {"'Direct'", "'Sideways'", "TransitionType"},
        {"[3, 3, 3, 3, 3]", "[3, 3, 0, 3, 3]", "RowCountsPerReel.Default[2]"},
        {"[3, 3, 3, 3, 3]", "[3, 3, 3, 3, 3], 'Free': [3, 1, 3, 3, 3]", "Winlines.Default[0][1]"},
        {"[1, 1, 1, 1, 1]", "[1, 1, 1, 1]", "Winlines.Default[0]"},
        {"'Default': [1, 2]", "'Free': [1, 2]", "Probability.Default"},
        {"'Default': [1, 2]", "'Default': [1, 1, 1, 1, 1, 1]", "Probability.Default"},
        {"'Row': 2", "'Row': 3", "PayTable[0].Row"},
        {"[{'Reel': 4, 'Row': 2, 'Reward': 5}]", "[]", "PayTable"},
        {"'LeftToRight'", "'Upwards'", "Tiles[0].Algorithm"},
        {"'ItemKey': 66", "'ItemKey': 65", "Tiles[1].ItemKey"},
        {"'Algorithm': 'Scatter'", "'Algorithm': 'Precise'", "Tiles[2].Algorithm"},
        {"'WinGroup': 'Any'", "'WinGroup': 'Other'", "WinGroup"},
        {"'Height': [1, 2]", "'Height': []", "Height"},
        {"'Height': [1, 2]", "'Height': [1, 0]", "Height[1]"},
        {"'Height': [1, 2]", "'Height': [2]", "reel 2"},
        {"'Tile': 'G'", "'Tile': 'Z'", "Triggers[0].Tile"},
        {"'ChangeGameModeTo': 'Bonus'", "'ChangeGameModeTo': 'Nowhere'", "ChangeGameModeTo"},
        {kThreeOrMore, "", "Triggers[1].Rule"},
        {kThreeOrMore, "{'Count': 3}", "ActionProperties"},
        {"'XPMultiplier'", "'XpMultiplier'", "Param"},
    };
    // Some keys lie away from the changed piece. Giving Free a single row on reel 1 is reported at
    // Winlines.Default[0][1], as Free falls back to that line and its row 1 no longer exists
    // there. With 'Height': [2] the error names reel 2, the first reel on which B is the only tile
    // with a weight.
    for (const auto& [good, bad, key] : cases) {
        EXPECT_FALSE(levels.load(writeFile("Broken.json", withPiece(kRich.text(), good, bad)), 0)) << bad;
        // Contains lets one mistake bring further messages, as long as one of them names both the
        // file and the key.
        EXPECT_THAT(takeErrors(), Contains(AllOf(HasSubstr("Broken.json"), HasSubstr(key)))) << bad;
        // A refusal leaves slot 0 unloaded, so callers cannot pick up a half-read definition.
        EXPECT_FALSE(levels.isLevelDataLoaded(0));
    }

    // The only tile of the level carries the Mystery flag, so the mode has no other tile, and the
    // error names the flag.
    const Definition nothingToReveal{.tiles = {tile('?', flags("'Mystery': true"))}};
    EXPECT_FALSE(levels.load(writeFile("Broken.json", nothingToReveal.text()), 0));
    EXPECT_THAT(takeErrors(), Contains(HasSubstr("Mystery")));
}

// A definition may come from a download. A weight below 0 would quietly take its tile off the reels, a negative
// reward or multiplier would take credits from the player, and a count, a length or a place out of its range would
// change a game that the player cannot see.
TEST_F(LevelParserTest, RefusesSenselessNumbersInOneLineThatNamesTheField) {
    // The weights probe several limits. Each 3e38 fits a float, whose largest value is about
    // 3.4e38, but their sum does not. 1e39 is beyond a float yet still a valid double, so its
    // field can be named. 1e999 exceeds a double, and NaN and Infinity are not JSON at all, so
    // these three fail while the text is read and are reported by line.
    const struct {
        std::string good, bad, key;
    } cases[] = {
        {"'Default': 1}", "'Default': -1000}", "Tiles[1].Probability.Default: must not be negative"},
        {"[1, 2]", "[1, -0.5]", "Tiles[0].Probability.Default[1]: must not be negative"},
        {"[1, 2]", "[3e38, 3e38]", "Tiles[0].Probability.Default: the weights add up"},
        {"[1, 2]", "[1, 1e39]", "Tiles[0].Probability.Default[1]: expected a number within range"},
        {"[1, 2]", "[1, NaN]", "line 1"},
        {"[1, 2]", "[1, Infinity]", "line 1"},
        {"[1, 2]", "[1, 1e999]", "line 1"},
        {"'Reward': 10", "'Reward': -10", "Tiles[0].PayTable[0].Reward: must not be negative"},
        {"'Reward': 5}", "'Reward': -5}", "Tiles[3].PayTable[0].Reward: must not be negative"},
        {"'Reward': 9}", "'Reward': -9}", "WinGroupPayouts[0].Paytable[1].Reward: must not be negative"},
        {"'RewardMultiplier': 1.5", "'RewardMultiplier': -1.5", "RewardMultiplier: must not be negative"},
        {"'Multiplier': [2]", "'Multiplier': [-2]", "GameModes[1].Properties.Multiplier[0]: must not be negative"},
        {"[5, 7, 9]", "[5, 7, 9], 'XpMultiplier': -2", "ActionProperties.XpMultiplier: must not be negative"},
        {"'Values': [2]", "'Values': [-2]", "RewardOptions.Values[0]: must not be negative"},
        {"'PayTable': [{'Reel': 4",
         "'ExtraFlags': {'Default': {'Multiplier': {'Value': -2, 'Probability': 50}}}, "
         "'PayTable': [{'Reel': 4",
         "Multiplier.Value: must not be negative"},
        {"'PayTable': [{'Reel': 4",
         "'ExtraFlags': {'Default': {'Multiplier': {'ValueProbabilities': [{'Value': 2, 'Probability': -50}]}}}, "
         "'PayTable': [{'Reel': 4",
         "ValueProbabilities[0].Probability: must not be negative"},
        {"'FreeSpinCount': 3", "'FreeSpinCount': -5", "GameModes[1].Properties.FreeSpinCount: must be from 0 to 1000"},
        {"[5, 7, 9]", "[-5, 7, 9]", "ActionProperties.FreeSpinCount[0]: must be from 0 to 1000"},
        {"[5, 7, 9]", "[5, 7, 9000]", "ActionProperties.FreeSpinCount[2]: must be from 0 to 1000"},
        {"[5, 7, 9]", "5000", "ActionProperties.FreeSpinCount: must be from 0 to 1000"},
        {"'Param': 'XPMultiplier', 'Values': [2]", "'Param': 'FreeSpinCount', 'Values': [-2]",
         "RewardOptions.Values[0]: must be from 0 to 1000"},
        {"'Start': 0", "'Start': -1", "GameModes[0].Properties.Meters[0].Start: must be from 0 to 100"},
        {"'ExitPoint': 50", "'ExitPoint': 150", "ExitPoints[0].ExitPoint: must be from 0 to 100"},
        {"'Height': [1, 2]}", "'Height': [1, 2]}, 'Sticky': {'Duration': 0}", "Sticky.Duration: must be from 1"},
        {"'Height': [1, 2]}", "'Height': [1, 2]}, 'Sticky': {'Start': {'RandomCount': -2}}",
         "Sticky.Start.RandomCount: must be from 0"},
        {"'Height': [1, 2]}", "'Height': [1, 2]}, 'Sticky': {'Start': {'Positions': [{'Reel': 40, 'Row': 0}]}}",
         "Sticky.Start.Positions[0].Reel: must be from 0 to 31"},
        {"'Height': [1, 2]}", "'Height': [1, 2]}, 'AffectedMeters': [{'MeterName': 'M', 'EffectAmount': 500}]",
         "AffectedMeters[0].EffectAmount: must be from -100 to 100"},
    };
    // Unlike the table above, ElementsAre demands exactly one error, so a wrong number must not
    // set off further messages, and takeErrors has to empty the list between cases. The limit of a
    // reward option follows its Param: -2 is refused as negative for XPMultiplier, but against 0
    // to 1000 for FreeSpinCount.
    for (const auto& [good, bad, key] : cases) {
        EXPECT_FALSE(levels.load(writeFile("Broken.json", withPiece(kRich.text(), good, bad)), 0)) << bad;
        EXPECT_THAT(takeErrors(), ElementsAre(AllOf(HasSubstr("Broken.json"), HasSubstr(key)))) << bad;
    }

    // A nudge pulls its reel onto the first line.
    const Definition nudgesNowhere{.lines = "", .tiles = {tile('N', flags("'ClassicNudge': {'Direction': 1}"))}};
    // Empty lines give Default an empty list, which raises no error of its own; the one message
    // comes from the nudge.
    EXPECT_FALSE(levels.load(writeFile("Broken.json", nudgesNowhere.text()), 0));
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("no line to nudge them onto")));

    // Nothing is the least of each, and 0 keeps taking a tile out of a mode.
    std::string text = kRich.text();
    // The three swaps build up in one text, so a single load has to accept the zeros together. [0,
    // 2] takes A off reel 0, where B, G and P still have weights.
    for (const auto& [good, zero] :
         {std::pair{"'Reward': 10", "'Reward': 0"}, {"'Multiplier': [2]", "'Multiplier': [0]"}, {"[1, 2]", "[0, 2]"}})
        text = withPiece(std::move(text), good, zero);
    EXPECT_TRUE(levels.load(writeFile("Zeros.json", text), 0));
    EXPECT_THAT(takeErrors(), IsEmpty());
}

TEST_F(LevelParserTest, AnExternalTriggerIsCompletedFromTheLevelAndStartsFirst) {
    open({});
    ExternalTriggerManager triggers(parser);
    // The trigger carries its own FreeSpinCount and FixedBet but no Multiplier, which has to come
    // from Free's definition when the trigger is completed.
    triggers.addTriggerJson(json("{'LevelIndex': 2, 'ChangeGameModeTo': 'Free', 'TransitionType': 'Direct', "
                                 "'ActionProperties': {'FreeSpinCount': 10, 'FixedBet': 5000}}"));
    EXPECT_EQ(triggers.getPendingLevelIndex(), 2);

    const auto level = modes.getLevelData();
    // The completed trigger goes in together with the level, so the first transition processed
    // leads straight to Free. There the 10 spins of the trigger replace the mode's 3, the
    // multiplier of 2 comes from the mode, and the bet of 5000 from the trigger.
    modes.setLevelData(level, triggers.getPendingTriggerWithDefaultGameModeProperties(*level).get());
    modes.processNextTriggerTransition();
    EXPECT_EQ(modes.getCurrentFreeSpinCount(), 10);
    EXPECT_EQ(modes.getCurrentGameMode()->getMultiplier(), 2);
    EXPECT_EQ(modes.getCurrentGameMode()->getProperty<FixedBetProperty>()->bet, 5000);
}

TEST_F(LevelParserTest, ABrokenExternalTriggerIsDropped) {
    open({});
    ExternalTriggerManager triggers(parser);
    // The texts fail at different depths: no JSON, JSON that is not an object, an object without
    // ActionProperties, and one whose mode the level does not have.
    for (const char* text : {"not JSON", "[]", "{'ChangeGameModeTo': 'Free', 'TransitionType': 'Direct'}",
                             "{'ChangeGameModeTo': 'Nowhere', 'TransitionType': 'Direct', 'ActionProperties': {}}"}) {
        triggers.addTriggerJson(json(text));
        // The trigger is completed before hasPendingTrigger is asked, because its mode can be
        // checked only against a level. A null result must also clear the trigger, or the manager
        // would go on offering one that cannot start.
        EXPECT_EQ(triggers.getPendingTriggerWithDefaultGameModeProperties(*modes.getLevelData()), nullptr) << text;
        EXPECT_FALSE(triggers.hasPendingTrigger()) << text;
        EXPECT_THAT(takeErrors(), Not(IsEmpty())) << text;
    }
}

TEST_F(LevelParserTest, AGiftForAModeThatItsLevelLacksIsNeverOffered) {
    open({});
    // The path of the file that open has just written, so level 2 has the modes Default, Free and
    // Bonus.
    const std::string definition = dataFolder() + "LevelConfig.json";
    // Level 2 is on the device; level 5 is still to be downloaded, and is checked when it opens.
    ExternalTriggerManager triggers(parser, [&](int index) { return index == 2 ? definition : dataFolder() + "none"; });
    struct Case {
        int level;
        const char* mode;
        bool offered;
    };
    for (const auto& [level, mode, offered] :
         std::vector<Case>{{2, "Free", true}, {2, "Nowhere", false}, {5, "Nowhere", true}, {2, "Default", true}}) {
        SCOPED_TRACE(testing::Message() << level << " " << mode);
        triggers.addTriggerJson(json(fmt::format(
            "{{'LevelIndex': {}, 'ChangeGameModeTo': '{}', 'TransitionType': 'Direct', 'ActionProperties': {{}}}}",
            level, mode)));
        // No case uses up its trigger, so the Free gift of the first is still pending when the
        // second is refused. The false expected there means that a refused gift does not leave the
        // earlier one on offer.
        EXPECT_EQ(triggers.hasPendingTrigger(), offered);
        // A refusal is reported once, and a gift that cannot be checked yet passes without an
        // error.
        EXPECT_EQ(takeErrors().size(), offered ? 0u : 1u);
    }
}

} // namespace
} // namespace zx
