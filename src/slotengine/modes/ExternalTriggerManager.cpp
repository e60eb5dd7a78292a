/*
 * Checks an incoming trigger against its level, if the definition is present, and holds it with
 * its source text. Completing it from the level's defaults needs the parsed document again, which
 * is why the text is kept beside the trigger.
 */
#include "slotengine/modes/ExternalTriggerManager.h"

#include "core/common/Json.h"
#include "engine/files/FileSystem.h"
#include "slotengine/level/LevelParser.h"

namespace zx {
namespace {

Json parseJsonString(const std::string& text) {
    return Json::parse(text, "ExternalTrigger");
}

} // namespace

void ExternalTriggerManager::addTriggerJson(const std::string& text) {
    // Clearing first means that each failure below leaves nothing pending.
    clear();
    const Json document = parseJsonString(text);
    const int levelIndex = document.get("LevelIndex", 0);
    if (auto trigger = m_parser.parseExternalTrigger(document);
        trigger && fitsItsLevel(*trigger, document, levelIndex)) {
        m_data = {levelIndex, text};
        m_trigger = std::make_shared<const ExternalTrigger>(std::move(*trigger));
    }
}

bool ExternalTriggerManager::fitsItsLevel(const ExternalTrigger& trigger, const Json& document, int levelIndex) const {
    const std::string path = m_definitionPath ? m_definitionPath(levelIndex) : std::string();
    // A level that is still to be downloaded is checked when it opens.
    if (path.empty() || !engine::files().exists(path))
        return true;
    const std::optional<LevelData> level = m_parser.parseLevelData(Json::load(path));
    // The completed trigger is thrown away; only whether completion works matters here.
    return level && m_parser.getExternalTriggerWithDefaultGameModeProperties(trigger, document, *level).has_value();
}

void ExternalTriggerManager::clear() {
    m_data = {};
    m_trigger = nullptr;
}

std::shared_ptr<const ExternalTrigger>
ExternalTriggerManager::getPendingTriggerWithDefaultGameModeProperties(const LevelData& levelData) {
    if (!m_trigger)
        return nullptr;
    if (auto trigger = m_parser.getExternalTriggerWithDefaultGameModeProperties(
            *m_trigger, parseJsonString(m_data.json), levelData))
        return std::make_shared<const ExternalTrigger>(std::move(*trigger));
    clear();
    return nullptr;
}

} // namespace zx
