#include "slotengine/level/assets/SpinSettingsParser.h"

#include "slotengine/level/JsonReading.h"

namespace zx::SpinSettingsPerTypeParser {
namespace {

using engine::Easing;

// Reels that do not move would never land.
float parseSpeed(const Json& json, float inherited) {
    const float speed = json.as(inherited);
    if (speed > 0.0f)
        return speed;
    engine::log::error("{}: must be above 0", json.where());
    return inherited;
}

Easing parseStopEffect(const Json& name, Easing inherited) {
    const reading::NameTable<Easing> effects = {
        {"BackIn", Easing::BackIn},         {"BackOut", Easing::BackOut},     {"BackInOut", Easing::BackInOut},
        {"BounceIn", Easing::BounceIn},     {"BounceOut", Easing::BounceOut}, {"BounceInOut", Easing::BounceInOut},
        {"SineIn", Easing::SineIn},         {"SineOut", Easing::SineOut},     {"SineInOut", Easing::SineInOut},
        {"ElasticOut", Easing::ElasticOut},
    };
    return reading::namedOr(name, effects, inherited);
}

ReelSettings parseReelSettings(const Json& json, const ReelSettings& defaults) {
    return {
        .speed = parseSpeed(json["speed"], defaults.speed),
        .timeToStop = json.get("timeToStop", defaults.timeToStop),
        .stopEffect = parseStopEffect(json["stopEffect"], defaults.stopEffect),
    };
}

SpinSettings parseSpinSettings(const Json& json, const SpinSettings& defaults) {
    return {
        json.get("DelayBeforeFirstReelStopping", defaults.delayBeforeFirstReelStopping),
        json.get("DelayBetweenEachReelStopping", defaults.delayBetweenEachReelStopping),
        json.get("DelayBetweenEachReelFastStopping", defaults.delayBetweenEachReelFastStopping),
        parseReelSettings(json["ReelsSettings"], defaults.reelSettings),
    };
}

} // namespace

SpinSettingsPerType parse(const Json& owner, const SpinSettingsPerType& defaults) {
    const Json json = owner["SpinSettingsPerType"];
    return {
        .regular = parseSpinSettings(json["RegularSpinSettings"], defaults.regular),
        .fast = parseSpinSettings(json["FastSpinSettings"], defaults.fast),
    };
}

} // namespace zx::SpinSettingsPerTypeParser
