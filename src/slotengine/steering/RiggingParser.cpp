/*
 * Reads the rigging configuration from JSON, one function for each section, with the option lists
 * of both rigs going through parseRigOptions(). A range that cannot be used costs only its own
 * entry, while a document that is invalid in the end is dropped as a whole.
 */
#include "slotengine/steering/RiggingParser.h"

#include "slotengine/level/JsonReading.h"

namespace zx::RiggingParser {
namespace {

bool isRigActivated(const Json& section) {
    return reading::isTrue(section["IsActivated"]);
}

// A range that runs backwards is logged, and its entry skipped.
std::optional<RiggingRange> parseRiggingRange(const Json& entry) {
    const Json json = entry.required("Range");
    const RiggingRange range{json.at(0).as<int>(), json.at(1).as<int>()};
    // Equal ends are allowed and cover a single value, such as 5 to 5 for spin 5 alone.
    if (range.low <= range.high)
        return range;
    json.mend("the low end is above the high end");
    return std::nullopt;
}

RigType getRigTypeByName(const Json& name) {
    return reading::findByName<RigType>(name, {{"Trigger", RigType::Trigger}, {"Win", RigType::Win}})
        .value_or(RigType::None);
}

RigType parseRigType(const Json& entry) {
    // A missing key and an unknown name differ: the first gives Trigger, the second None.
    return entry.has("RigType") ? getRigTypeByName(entry["RigType"]) : RigType::Trigger;
}

SpecialOfferType parseSpecialOfferType(const Json& entry) {
    return getSpecialOfferTypeFromString(entry.get("SpecialOffer", ""));
}

std::vector<RigOption> parseRigOptions(const Json& entries) {
    std::vector<RigOption> options;
    for (const Json& entry : entries.items()) {
        // The kept entries stay in the order of the document, which matters because RiggingManager
        // takes the first option that fits.
        if (const auto range = parseRiggingRange(entry))
            options.push_back({*range, parseSpecialOfferType(entry), parseRigType(entry)});
    }
    return options;
}

std::vector<RiggingDayLimit> parseSpinRangeDayLimits(const Json& entries) {
    std::vector<RiggingDayLimit> limits;
    for (const Json& entry : entries.items()) {
        if (const auto days = parseRiggingRange(entry))
            limits.push_back({*days, entry.get<int>("MaxSessionsPerDay"), entry.get<int>("Probability")});
    }
    return limits;
}

// Without its key the first-time spin count is 0, and then no player is put into the first-time
// experience.
SpinBasedRiggingDatum parseSpinNumberRiggingData(const Json& section) {
    return {
        .isActivated = isRigActivated(section),
        .options = parseRigOptions(section["SpinNumberRanges"]),
        .dayLimits = parseSpinRangeDayLimits(section["DayLimits"]),
        .firstTimeUserExperienceSpinCount = section.get("FirstTimeUserExperienceSpinCount", 0),
    };
}

// With no number of days given, the limit is 0 and the rig works only while the count of days
// since installation is still 0.
CoinBasedRiggingDatum parseLowCoinRiggingData(const Json& section) {
    return {
        .isActivated = isRigActivated(section),
        .daysFromInstallation = section.get("DaysFromInstallationWhenLowCoinsRiggActive", 0),
        .options = parseRigOptions(section["LowCoinRanges"]),
    };
}

} // namespace

RiggingConfiguration parseRiggingData(const Json& document) {
    const RiggingConfiguration configuration{
        .spinsBetweenPlayerTypeChoicePopups = document.get<int>("SpinsBetweenPlayerTypeChoicePopups"),
        .spinNumberRig = parseSpinNumberRiggingData(document["SpinNumberBasedRig"]),
        .lowCoinRig = parseLowCoinRiggingData(document["CoinAmountBasedRig"]),
    };
    // Asked after the sections are read, and it is all or nothing. The default configuration has
    // both rigs off and 0 spins between popups, which also switches off the prompt for the player
    // type.
    return document.isValid() ? configuration : RiggingConfiguration{};
}

} // namespace zx::RiggingParser
