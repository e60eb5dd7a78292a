/*
 * Turns the "Triggers" entries and the meter lists of a level definition into rules, transitions
 * and meters on the level's game modes. Spin triggers and meter exit points share one path:
 * processTransitionType reads the target mode with the keys its transition type needs, and the
 * target's default properties it returns become the base for the properties read next. The modes,
 * with their tiles, row counts and default properties, must therefore be filled in before
 * parseTriggersData runs. parseBonusGameNames reads the finished triggers, so it belongs after
 * that.
 */
#include "slotengine/level/definition/Sections.h"

#include "slotengine/bonus/GenericBonusGameParser.h"
#include "slotengine/level/JsonReading.h"
#include "slotengine/meters/MeterDetector.h"
#include "slotengine/rules/TriggerRules.h"

#include <cstdlib>

namespace zx::definition {
namespace {

HiddenSelectionRewardType getHiddenSelectionRewardTypeByString(const Json& name) {
    const reading::NameTable<HiddenSelectionRewardType> m_stringToHiddenSelectionRewardTypeMap = {
        {"FreeSpinCount", HiddenSelectionRewardType::FreeSpinCount},
        {"Multiplier", HiddenSelectionRewardType::Multiplier},
        {"XPMultiplier", HiddenSelectionRewardType::XpMultiplier},
    };
    return reading::named(name, m_stringToHiddenSelectionRewardTypeMap);
}

void getGenericBonusGameDataTrigger(AbstractTrigger& trigger, const Json& name) {
    const std::string baseName = readFileName(name);
    // An invalid name ends here, before a path is built from it.
    if (!name.isValid())
        return;

    // A name "Wheel" loads data/Wheel.json.
    const Json file = Json::load(fmt::format("data/{}.json", baseName));
    trigger.genericBonusGameRounds = GenericBonusGameParser::parseGenericBonusGameData(file);
    // Tested after the parse, so the rounds are already assigned when this fails. The failure is
    // put on the name, which points to the level entry that asked for the file.
    if (!file.isValid())
        name.fail("names a missing or broken file");
}

// Reads the target, the transition type and the keys that the type adds. Gives the target's default properties.
const GameModeProperties& processTransitionType(AbstractTrigger& trigger, const Json& entry, const LevelData& level) {
    trigger.targetModeName = readModeName(entry.required("ChangeGameModeTo"), level);
    trigger.transitionType = stringToTransition(entry.required("TransitionType"));
    if (trigger.transitionType == TransitionType::HiddenSelectionPopup)
        getRewardOptionsForTrigger(trigger, entry);
    else if (trigger.transitionType == TransitionType::PickAGameModePopup)
        getGameModeOptionsForTrigger(trigger, entry, level);
    else if (trigger.transitionType == TransitionType::GenericTransitionPopup)
        getGenericBonusGameDataTrigger(trigger, entry.required("GenericTransitionJSON"));
    // The reference points into level.gameModes and holds only while that mode's entry stays in
    // place.
    return level.gameModes.at(trigger.targetModeName).defaultProperties;
}

// The rows hold properties based on the target mode's defaults, while rowCounts belongs to the
// mode in which the trigger fires. A Precise row is tied to one grid position, and a row of
// another algorithm to a number of tiles.
void setTriggerRuleForTrigger(Trigger& trigger, const Json& entry, const GameModeProperties& defaults,
                              const RowCounts& rowCounts) {
    const AlgorithmType type = stringToAlgorithmType(entry.required("Algorithm"));
    std::vector<TriggerPayTableRowPrecise> preciseRows;
    std::vector<TriggerPayTableRowByCount> countRows;
    for (const Json& json : reading::nonEmptyItems(entry.required("Rule"))) {
        const TriggerPayTableRow row{getGameModePropertiesForTrigger(json, defaults)};
        if (type == AlgorithmType::Precise) {
            const TilePosition position = readGridPosition(json, rowCounts);
            preciseRows.push_back({row, position.reel, position.row});
        } else {
            countRows.push_back({row, readCount(json)});
        }
    }

    if (type == AlgorithmType::Precise)
        trigger.rule = std::make_shared<TriggerRulePrecise>(std::move(preciseRows));
    else if (type == AlgorithmType::Scatter)
        trigger.rule = std::make_shared<TriggerRuleByCountPerGrid>(std::move(countRows));
    else
        trigger.rule =
            std::make_shared<TriggerRuleByCountPerWinline>(std::move(countRows), createWinlineAlgorithm(type));
}

// Of two tiles with one name, the later counts.
int readTileId(const Json& name, const Json& tiles) {
    std::optional<int> id;
    for (const Json& tile : tiles.items()) {
        if (tile.get<std::string>("Name") == name.as<std::string>())
            id = tile.get<int>("ItemKey");
    }
    if (!id)
        name.fail("names no tile of \"Tiles\"");
    // With no match the failure is already noted on the name, and 0 only fills the return value.
    return id.value_or(0);
}

// Gives the exit points with the farthest from the start first. MeterDetector takes the first one
// reached, so this order decides which wins: with start 0 and exits 50 and 100, a value of 100
// reaches both and must find 100 first. Exits at equal distance, such as 40 and 60 from a start of
// 50, keep their order in the definition.
std::vector<MeterExitPoint> parseExitPoints(const Json& entries, int start, const LevelData& level) {
    std::vector<MeterExitPoint> exitPoints;
    for (const Json& entry : entries.items()) {
        MeterExitPoint& exitPoint = exitPoints.emplace_back();
        exitPoint.exitPoint =
            reading::inRange(entry.required("ExitPoint"), MeterDetector::kMinValue, MeterDetector::kMaxValue);
        exitPoint.priority = entry.get<int>("Priority");
        // The inner call runs first, since its result is an argument: it fills in the target and
        // transition of the exit point and hands over the defaults.
        exitPoint.properties = getGameModePropertiesForTrigger(entry, processTransitionType(exitPoint, entry, level));
    }
    std::ranges::stable_sort(exitPoints, std::ranges::greater{}, [start](const MeterExitPoint& point) {
        return std::abs(std::int64_t{point.exitPoint} - start);
    });
    return exitPoints;
}

void addBonusGameNames(std::set<std::string>& names, const GameModeProperties& properties) {
    for (const auto& property : properties) {
        if (property->getType() == BonusGameNameProperty::kType)
            names.insert(static_cast<const BonusGameNameProperty&>(*property).name);
    }
}

void setBonusGameNamesFromTriggers(std::set<std::string>& names, const std::vector<Trigger>& triggers) {
    for (const Trigger& trigger : triggers)
        addBonusGameNames(names, trigger.rule->getGameModeProperties());
}

} // namespace

TransitionType stringToTransition(const Json& name) {
    return reading::named<TransitionType>(name, {
                                                    {"Direct", TransitionType::Direct},
                                                    {"DirectFreeSpinPopup", TransitionType::DirectFreeSpinPopup},
                                                    {"DirectBonusPopup", TransitionType::DirectBonusPopup},
                                                    {"HiddenSelectionPopup", TransitionType::HiddenSelectionPopup},
                                                    {"PickAGameModePopup", TransitionType::PickAGameModePopup},
                                                    {"GenericTransitionPopup", TransitionType::GenericTransitionPopup},
                                                });
}

void getRewardOptionsForTrigger(AbstractTrigger& trigger, const Json& entry) {
    const Json options = entry.required("RewardOptions");
    // The kind of reward is read before the values because it sets their limit: free spin counts
    // may not exceed kMaxFreeSpinCount, while other rewards need only be non-negative.
    trigger.hiddenSelectionRewardType = getHiddenSelectionRewardTypeByString(options.required("Param"));
    const bool areFreeSpins = trigger.hiddenSelectionRewardType == HiddenSelectionRewardType::FreeSpinCount;
    for (const Json& value : reading::nonEmptyItems(options.required("Values")))
        trigger.rewardValues.push_back(areFreeSpins ? reading::inRange(value, 0, kMaxFreeSpinCount)
                                                    : reading::nonNegative<int>(value));
}

void getGameModeOptionsForTrigger(AbstractTrigger& trigger, const Json& entry, const LevelData& level) {
    std::vector<std::string> names;
    for (const Json& name : reading::nonEmptyItems(entry.required("GameModeOptions")))
        names.push_back(readModeName(name, level));
    // Shared and constant, so copies of the trigger refer to one list.
    trigger.gameModeOptions = std::make_shared<const std::vector<std::string>>(std::move(names));
}

std::shared_ptr<MetersProperty> parseMetersProperty(const Json& entries, const LevelData& level) {
    auto meters = std::make_shared<std::vector<Meter>>();
    for (const Json& entry : entries.items()) {
        // The start keeps to the same range as the exit points, and parseExitPoints needs it to
        // order them.
        const int start = reading::inRange(entry.required("Start"), MeterDetector::kMinValue, MeterDetector::kMaxValue);
        meters->push_back(
            {start, entry.get<std::string>("Name"), parseExitPoints(entry.required("ExitPoints"), start, level)});
    }
    return std::make_shared<MetersProperty>(std::move(meters));
}

void parseTriggersData(LevelData& level, const Json& document) {
    for (const Json& entry : document.required("Triggers").items()) {
        const auto activeModes = entry.get<std::vector<std::string>>("CurrentMode");
        const int tileId = readTileId(entry.required("Tile"), document["Tiles"]);

        // Walks the level's modes and not "CurrentMode", so a name repeated there adds no second
        // trigger and a name the level lacks matches nothing.
        for (const std::string& modeName : level.gameModeNames) {
            if (std::ranges::count(activeModes, modeName) == 0)
                continue;
            GameModeData& mode = level.gameModes.at(modeName);
            // A fresh trigger for each mode matters because getRewardOptionsForTrigger appends: a
            // reused one would collect the reward values again for the second mode.
            Trigger trigger;
            trigger.tileId = tileId;
            trigger.priority = entry.get<int>("Priority");
            setTriggerRuleForTrigger(trigger, entry, processTransitionType(trigger, entry, level), *mode.rowCounts);
            // A mode without the tile gets no trigger. The test follows the parsing, so the entry
            // is read in full even then.
            if (std::ranges::count(mode.tiles, tileId, &SlotTile::id) > 0)
                mode.triggers.push_back(std::move(trigger));
        }
    }
}

// Collects names from both places that can start a bonus game: a mode's defaults and the rows of
// its trigger rules.
void parseBonusGameNames(LevelData& level) {
    for (const auto& [name, mode] : level.gameModes) {
        addBonusGameNames(level.bonusGameNames, mode.defaultProperties);
        setBonusGameNamesFromTriggers(level.bonusGameNames, mode.triggers);
    }
}

} // namespace zx::definition
