/*
 * Lays reel timing from a JSON object over a set of defaults, field by field. The regular and the
 * fast set are read in turn, each handing its own defaults down to the readers of the single
 * values. A number out of range is reported with mend and replaced by the inherited one, so one
 * bad field leaves its neighbours as they were read.
 */
#include "slotengine/level/assets/SpinSettingsParser.h"

#include "slotengine/level/JsonReading.h"

namespace zx::SpinSettingsPerTypeParser {
namespace {

using engine::Easing;

// Reels that do not move would never land, and absurdly fast ones could not be refilled within a frame.
float parseSpeed(const Json& json, float inherited) {
    constexpr float kMaxSpeed = 100'000.0f;
    const float speed = json.as(inherited);
    // NaN fails both comparisons, so it too ends in the inherited speed. The upper bound itself
    // passes, 0 does not.
    if (speed > 0.0f && speed <= kMaxSpeed)
        return speed;
    json.mend(fmt::format("must be above 0 and at most {}", kMaxSpeed));
    return inherited;
}

// A spin waits for each of these, so a machine's senseless one would keep it from ever ending.
float parseSeconds(const Json& json, float inherited) {
    constexpr float kLongestWait = 10.0f;
    const float seconds = json.as(inherited);
    // Unlike a speed, a wait may be 0. A value of 10 passes, while 10.5 is reported and the
    // inherited wait is kept.
    if (seconds >= 0.0f && seconds <= kLongestWait)
        return seconds;
    json.mend(fmt::format("must be from 0 to {} seconds", kLongestWait));
    return inherited;
}

Easing parseStopEffect(const Json& name, Easing inherited) {
    const reading::NameTable<Easing> m_reelActionsMap = {
        {"BackIn", Easing::BackIn},         {"BackOut", Easing::BackOut},     {"BackInOut", Easing::BackInOut},
        {"BounceIn", Easing::BounceIn},     {"BounceOut", Easing::BounceOut}, {"BounceInOut", Easing::BounceInOut},
        {"SineIn", Easing::SineIn},         {"SineOut", Easing::SineOut},     {"SineInOut", Easing::SineInOut},
        {"ElasticOut", Easing::ElasticOut},
    };
    return reading::namedOr(name, m_reelActionsMap, inherited);
}

ReelSettings parseReelSettings(const Json& json, const ReelSettings& defaults) {
    return {
        .speed = parseSpeed(json["speed"], defaults.speed),
        .timeToStop = parseSeconds(json["timeToStop"], defaults.timeToStop),
        .stopEffect = parseStopEffect(json["stopEffect"], defaults.stopEffect),
    };
}

SpinSettings parseSpinSettings(const Json& json, const SpinSettings& defaults) {
    // These initialisers go by position and must follow the order of the fields in SpinSettings.
    // The first three are all floats, so swapping two would still compile and mix up the delays.
    return {
        parseSeconds(json["DelayBeforeFirstReelStopping"], defaults.delayBeforeFirstReelStopping),
        parseSeconds(json["DelayBetweenEachReelStopping"], defaults.delayBetweenEachReelStopping),
        parseSeconds(json["DelayBetweenEachReelFastStopping"], defaults.delayBetweenEachReelFastStopping),
        parseReelSettings(json["ReelsSettings"], defaults.reelSettings),
    };
}

} // namespace

SpinSettingsPerType parse(const Json& owner, const SpinSettingsPerType& defaults) {
    // The two sets do not inherit from each other: a field missing from the fast set comes from
    // the fast defaults, whatever the regular set says.
    const Json json = owner["SpinSettingsPerType"];
    return {
        .regular = parseSpinSettings(json["RegularSpinSettings"], defaults.regular),
        .fast = parseSpinSettings(json["FastSpinSettings"], defaults.fast),
    };
}

} // namespace zx::SpinSettingsPerTypeParser
