/*
 * Builds a tile's extra flags from a JSON object. Flags with a type of their own are held by
 * shared pointer, null when not set, and the rest are plain booleans. parseExtraFlags hands each
 * member to its reader, and the two predicates at the end sort the finished flags into what looks
 * special and what may replace a mystery tile.
 */
#include "slotengine/level/definition/Sections.h"

#include "slotengine/level/JsonReading.h"
#include "slotengine/meters/MeterDetector.h"

namespace zx::definition {
namespace {

using reading::isTrue;

template <typename Flag>
std::shared_ptr<const Flag> flagIf(bool isSet) {
    // The flag object is built with its defaults, and what matters to the predicates below is that
    // the pointer is set.
    return isSet ? std::make_shared<const Flag>() : nullptr;
}

// Any longer step leaves every grid, as this one does.
int readStep(const Json& direction, const char* axis) {
    // The limit is 64 cells either way. A missing axis gives 0, and a step of 500 becomes 64
    // without a fault.
    constexpr int kLongestStep = 2 * kMaxGridSize;
    return std::clamp(direction.get(axis, 0), -kLongestStep, kLongestStep);
}

StickyExtraFlag parseStickyExtraFlag(const Json& json) {
    StickyExtraFlag flag;
    // The field's default does double duty: it stays when "Duration" is missing, and it is the
    // upper limit when one is given, so a definition can only shorten it.
    if (json.has("Duration"))
        flag.duration = reading::inRange(json["Duration"], 1, flag.duration);

    const Json direction = json["Direction"];
    // Kept apart from the steps, because a direction given with steps of 0 would otherwise look
    // like none at all.
    flag.hasDirection = json.has("Direction");
    flag.isDirectionRandom = isTrue(direction["Random"]);
    flag.reelStep = readStep(direction, "Reel");
    flag.rowStep = readStep(direction, "Row");

    const Json start = json["Start"];
    flag.hasStart = json.has("Start");
    flag.randomStartCount = reading::inRange(start["RandomCount"], 0, kMaxGridSize * kMaxGridSize);
    // Checked against each mode's grid when the mode begins.
    for (const Json& position : start["Positions"].items())
        flag.startPositions.push_back({reading::inRange(position.required("Reel"), 0, kMaxGridSize - 1),
                                       reading::inRange(position.required("Row"), 0, kMaxGridSize - 1)});
    return flag;
}

MultiplierExtraFlag parseMultiplierExtraFlag(const Json& json) {
    MultiplierExtraFlag flag;
    const Json table = json["ValueProbabilities"];
    // Without a table the object itself is read as the only entry, so {"Value": 2, "Probability":
    // 10} gives 10 percent for 2. In a table that repeats a value, the first percentage stays.
    for (const Json& entry : table ? table.items() : std::vector{json})
        flag.percentByValue.try_emplace(reading::nonNegative<int>(entry.required("Value")),
                                        reading::nonNegative<int>(entry.required("Probability")));
    // Left out means true here, unlike the other booleans in this reader's neighbours, so the
    // key's presence has to be asked first.
    flag.involvedInWin = !json.has("InvolvedInWin") || isTrue(json["InvolvedInWin"]);
    return flag;
}

ReSpinExtraFlag parseReSpinExtraFlag(const Json& json) {
    // The values go in by position, the maximum before the minimum. Both are ints, so swapping
    // them would still compile.
    return {json.get<int>("Max"), json.get<int>("Min"), isTrue(json.required("Random"))};
}

template <typename Flag>
Flag parseStackedExtraFlag(const Json& json) {
    // Serves both stacked flags, which differ only in type. Heights keep their order and their
    // repeats.
    Flag flag;
    for (const Json& height : reading::nonEmptyItems(json.required("Height")))
        flag.heights.push_back(reading::inRange(height, 1, kMaxGridSize));
    return flag;
}

ReelLocationExtraFlag parseReelLocationExtraFlag(const Json& json) {
    return {json.as<std::vector<int>>()};
}

ClassicNudgExtraFlag parseClassicNudgeExtraFlag(const Json& json) {
    // A missing direction, 0, or a number such as 5 all mean both ways, and none of them is
    // reported.
    switch (json.get("Direction", 0)) {
    case 1: return {ClassicNudgExtraFlag::Direction::Up};
    case -1: return {ClassicNudgExtraFlag::Direction::Down};
    default: return {ClassicNudgExtraFlag::Direction::Both};
    }
}

AffectedMetersExtraFlag parseAffectedMetersExtraFlag(const Json& json) {
    // An amount may be negative, down to minus the largest meter value. A meter named twice gets
    // two entries, which are not added up.
    AffectedMetersExtraFlag flag;
    for (const Json& effect : json.items())
        flag.meters.push_back(
            {effect.get<std::string>("MeterName"),
             reading::inRange(effect.required("EffectAmount"), -MeterDetector::kMaxValue, MeterDetector::kMaxValue)});
    return flag;
}

template <typename Flag>
std::shared_ptr<const Flag> readFlag(const Json& json, Flag (*parse)(const Json&)) {
    // The parser runs only when the member is there, so it need not deal with a missing one. The
    // null pointer is what the predicates below test for.
    return json ? std::make_shared<const Flag>(parse(json)) : nullptr;
}

} // namespace

ExtraflagsContainer parseExtraFlags(const Json& flags) {
    // "Ruby" and "TapTile" are read for a true value, while the two expanding flags go by hasKey
    // and their value is not read.
    return {
        .ruby = flagIf<RubyExtraFlag>(isTrue(flags["Ruby"])),
        .tapTile = flagIf<TapTileExtraFlag>(isTrue(flags["TapTile"])),
        .expanding = flagIf<ExpandingExtraFlag>(flags.hasKey("Expanding")),
        .expandingSingle = flagIf<ExpandingSingleExtraFlag>(flags.hasKey("ExpandingSingle")),
        .sticky = readFlag(flags["Sticky"], parseStickyExtraFlag),
        .multiplier = readFlag(flags["Multiplier"], parseMultiplierExtraFlag),
        .reSpin = readFlag(flags["ReSpin"], parseReSpinExtraFlag),
        .stacked = readFlag(flags["Stacked"], parseStackedExtraFlag<StackedExtraFlag>),
        .stackedSingle = readFlag(flags["StackedSingle"], parseStackedExtraFlag<StackedSingleExtraFlag>),
        .reelLocation = readFlag(flags["ReelLocation"], parseReelLocationExtraFlag),
        .classicNudge = readFlag(flags["ClassicNudge"], parseClassicNudgeExtraFlag),
        .affectedMeters = readFlag(flags["AffectedMeters"], parseAffectedMetersExtraFlag),
        .wild = isTrue(flags["Wild"]),
        .notSubstituteWild = isTrue(flags["NotSubstituteWild"]),
        .mystery = isTrue(flags["Mystery"]),
    };
}

// Moving a meter does not make a tile look special.
bool isAnyExtraFlagConfigured(const ExtraflagsContainer& flags) {
    // A tile that cannot replace a mystery counts as special already, which covers the stacked,
    // ruby and expanding flags. Only the flags that the replacer test lets through are listed
    // here.
    return !isValidMysteryReplacer(flags) || flags.wild || flags.sticky || flags.multiplier || flags.reSpin ||
           flags.reelLocation || flags.classicNudge;
}

bool isValidMysteryReplacer(const ExtraflagsContainer& flags) {
    // Wild, sticky, multiplier and re-spin tiles may stand in for a mystery. getStackHeights
    // answers for the stacked flags, so any such tile is ruled out.
    return !(flags.mystery || flags.ruby || flags.tapTile || flags.notSubstituteWild || flags.getStackHeights() ||
             flags.expanding || flags.expandingSingle);
}

} // namespace zx::definition
