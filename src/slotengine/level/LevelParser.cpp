/*
 * Turns JSON into level data and external triggers, with helpers that report faults through the
 * document's validity. A level is built in a single call. An external trigger takes two passes:
 * one before its level is known, then one that resolves its target mode against the level.
 */
#include "slotengine/level/LevelParser.h"

#include "slotengine/level/JsonReading.h"
#include "slotengine/level/definition/Sections.h"

namespace zx {

using namespace definition;

std::optional<LevelData> LevelParser::parseLevelData(const Json& document) const {
    // Each step relies on what the earlier ones have checked.
    LevelData level;
    for (const auto step :
         {parseGameModesData, parseMainData, parseWinlinesData, parseWinGroupData, parseTilesData, parseTriggersData}) {
        step(level, document);
        if (!document.isValid())
            return std::nullopt;
    }
    // Works from the filled level alone, so it comes after the last check of the document.
    parseBonusGameNames(level);
    return level;
}

std::optional<ExternalTrigger> LevelParser::parseExternalTrigger(const Json& document) const {
    ExternalTrigger trigger;
    trigger.targetModeName = document.get<std::string>("ChangeGameModeTo");
    trigger.transitionType = stringToTransition(document.required("TransitionType"));
    if (trigger.transitionType == TransitionType::HiddenSelectionPopup)
        getRewardOptionsForTrigger(trigger, document);
    trigger.properties = getGameModePropertiesForTrigger(document, {});
    return document.isValid() ? std::optional(std::move(trigger)) : std::nullopt;
}

std::optional<ExternalTrigger>
LevelParser::getExternalTriggerWithDefaultGameModeProperties(ExternalTrigger trigger, const Json& document,
                                                             const LevelData& level) const {
    trigger.targetModeName = readModeName(document.required("ChangeGameModeTo"), level);
    // The transition type is the one found by the first pass; it is not read again here.
    if (trigger.transitionType == TransitionType::PickAGameModePopup)
        getGameModeOptionsForTrigger(trigger, document, level);
    // Replaces the properties of the first pass. `at` throws for a mode that the level lacks, so
    // the name read above must be one of its modes.
    trigger.properties =
        getGameModePropertiesForTrigger(document, level.gameModes.at(trigger.targetModeName).defaultProperties);
    return document.isValid() ? std::optional(std::move(trigger)) : std::nullopt;
}

} // namespace zx
