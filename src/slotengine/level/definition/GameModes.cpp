/*
 * Reads the game modes with their properties, and the properties a trigger sets when it leads to a
 * mode. One table of readers serves both, so a value is checked alike on either route.
 * parseGameModesData goes in passes: all modes first, then what they take from "Default", then the
 * meters. An inherited property is a clone, so it is not shared with its source.
 */
#include "slotengine/level/definition/Sections.h"

#include "slotengine/level/JsonReading.h"

namespace zx::definition {
namespace {

// Keeps a reward times the bet inside 64 bits.
constexpr std::int64_t kMaxFixedBet = 1'000'000'000;

using PropertyPointer = std::shared_ptr<const GameModeProperty>;

// From the first and the last element of an array that is not empty.
template <typename Property>
PropertyPointer readRange(const Json& json) {
    // Elements in between are ignored: [2, 7, 4] gives 2 to 4. An empty array must be ruled out by
    // the caller.
    const int min = json.at(0).as<int>();
    const int max = json.at(json.size() - 1).as<int>();
    if (min > max)
        json.fail("the minimum is above the maximum");
    // Keeps the range in order even after the fault above: [5, 2] is reported and becomes 5 to 5.
    return std::make_shared<Property>(min, std::max(min, max));
}

PropertyPointer readPopAndDrop(const Json& json) {
    return std::make_shared<PopAndDropProperty>(reading::isTrue(json));
}

int readFreeSpins(const Json& count) {
    return reading::inRange(count, 0, kMaxFreeSpinCount);
}

PropertyPointer readFreeSpinCount(const Json& json) {
    // Takes a list of counts or a single number. An empty array falls through to the single number
    // below, is no integer, and gives 0.
    if (json.isArray() && !reading::nonEmptyItems(json).empty()) {
        // Only the ends are read.
        readFreeSpins(json.at(0));
        // Both checks are made only to report a count outside 0 to 1000. Their results are
        // dropped, and readRange reads the same elements again.
        readFreeSpins(json.at(json.size() - 1));
        return readRange<FreeSpinCountProperty>(json);
    }
    // A number that is not whole gives none, as older machines expect.
    const int count = json.isInteger() ? readFreeSpins(json) : 0;
    return std::make_shared<FreeSpinCountProperty>(count, count);
}

PropertyPointer readFixedBet(const Json& json) {
    // The largest 32-bit reward, about 2.1 billion, times the highest bet of 1 billion makes about
    // 2.1e18, which is below the 9.2e18 that a signed 64-bit number holds.
    return std::make_shared<FixedBetProperty>(reading::inRange<std::int64_t>(json, 0, kMaxFixedBet));
}

PropertyPointer readBonusGame(const Json& json) {
    return std::make_shared<BonusGameNameProperty>(readFileName(json));
}

PropertyPointer readMultiplier(const Json& json) {
    // An empty list means a multiplier of 1, which leaves rewards as they are. It has to be caught
    // here because readRange needs a first element.
    if (json.items().empty())
        return std::make_shared<MultiplierProperty>(1, 1);
    // The maximum is checked against it.
    reading::nonNegative<int>(json.at(0));
    return readRange<MultiplierProperty>(json);
}

PropertyPointer readXpMultiplier(const Json& json) {
    return std::make_shared<XpMultiplierProperty>(reading::nonNegative<int>(json));
}

// The type is there so that a trigger can find the inherited property when its own key is missing.
// The two keys are needed because modes and triggers spell pop and drop differently; in the other
// rows they are the same.
struct PropertyReader {
    GameModeProperty::Type type;
    const char* modeKey;
    const char* actionKey;
    PropertyPointer (*read)(const Json&);
};

constexpr PropertyReader kPropertyReaders[] = {
    {PopAndDropProperty::kType, "PopAndDrop", "PopupAndDrop", readPopAndDrop},
    {FreeSpinCountProperty::kType, "FreeSpinCount", "FreeSpinCount", readFreeSpinCount},
    {FixedBetProperty::kType, "FixedBet", "FixedBet", readFixedBet},
    {BonusGameNameProperty::kType, "BonusGame", "BonusGame", readBonusGame},
    {MultiplierProperty::kType, "Multiplier", "Multiplier", readMultiplier},
    {XpMultiplierProperty::kType, "XpMultiplier", "XpMultiplier", readXpMultiplier},
};

constexpr const char* kEmptySpaceKey = "EmptySpaceAboveAndBelow";

// Copies the first property of the type, and adds nothing when the source has none.
void inherit(GameModeProperties& properties, const GameModeProperties& from, GameModeProperty::Type type) {
    const auto found = std::ranges::find(from, type, &GameModeProperty::getType);
    if (found != from.end())
        properties.push_back((*found)->clone());
}

} // namespace

GameModeProperties parseModeProperties(const Json& json, bool isDefaultMode) {
    GameModeProperties properties;
    for (const PropertyReader& reader : kPropertyReaders) {
        // A property that is left out is not added with a default, so its absence stays visible to
        // whoever searches the list.
        if (const Json value = json[reader.modeKey])
            properties.push_back(reader.read(value));
    }
    // Read for the default mode alone. The other modes get a copy of it in parseGameModesData, so
    // the key has no effect in their own properties.
    if (isDefaultMode && json.hasKey(kEmptySpaceKey))
        properties.push_back(std::make_shared<EmptySpaceAboveAndBelowProperty>(reading::isTrue(json[kEmptySpaceKey])));
    return properties;
}

GameModeProperties getGameModePropertiesForTrigger(const Json& owner, const GameModeProperties& defaults) {
    const Json json = owner.required("ActionProperties");
    GameModeProperties properties;
    for (const PropertyReader& reader : kPropertyReaders) {
        // Decided property by property: a trigger that gives only "FixedBet" still takes the free
        // spins and multipliers of its target mode.
        if (const Json value = json[reader.actionKey])
            properties.push_back(reader.read(value));
        else
            inherit(properties, defaults, reader.type);
    }
    if (!json.hasKey(kEmptySpaceKey))
        inherit(properties, defaults, EmptySpaceAboveAndBelowProperty::kType);
    return properties;
}

void parseGameModesData(LevelData& level, const Json& document) {
    const std::string& defaultName = GameMode::m_defaultGameModeName;
    const Json section = document.required("GameModes");
    for (const Json& entry : section.items()) {
        const auto name = entry.get<std::string>("Name");
        if (level.gameModes.contains(name))
            entry["Name"].fail("is given twice");
        // Keeps the document's order, in which the later sections go through the modes.
        level.gameModeNames.push_back(name);
        level.gameModes[name].defaultProperties =
            parseModeProperties(entry.required("Properties"), name == defaultName);
    }
    // The steps below look modes up by name and copy between them, so they run only on modes that
    // were read without a fault.
    if (!document.isValid())
        return;
    // The inheritance below and the per-mode sections all fall back on this mode.
    if (!level.gameModes.contains(defaultName))
        return section.fail("needs a mode named \"Default\"");

    // A pass of its own, because "Default" may come after the modes that inherit from it.
    for (auto& [name, mode] : level.gameModes) {
        if (name != defaultName)
            inherit(mode.defaultProperties, level.gameModes.at(defaultName).defaultProperties,
                    EmptySpaceAboveAndBelowProperty::kType);
    }

    // Meters come last: their exit points copy the finished properties of other modes.
    for (const Json& entry : section.items()) {
        if (const Json meters = entry["Properties"]["Meters"]) {
            auto property = parseMetersProperty(meters, level);
            level.gameModes.at(entry.get<std::string>("Name")).defaultProperties.push_back(std::move(property));
        }
    }
}

} // namespace zx::definition
