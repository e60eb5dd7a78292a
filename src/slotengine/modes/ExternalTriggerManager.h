#pragma once

#include "slotengine/level/Trigger.h"

#include <functional>
#include <memory>
#include <string>

namespace zx {

class Json;
class LevelParser;
struct LevelData;

struct ExternalTriggerData {
    int levelIndex = 0;
    std::string json;
};

// Keeps one change of game mode that came from outside the levels (a gift of free spins) until its level opens.
class ExternalTriggerManager {
public:
    // Where a level's definition lies.
    using DefinitionPath = std::function<std::string(int levelIndex)>;

    // Without `definitionPath`, a trigger's mode is checked only when its level opens.
    explicit ExternalTriggerManager(const LevelParser& parser, DefinitionPath definitionPath = {})
        : m_parser(parser), m_definitionPath(std::move(definitionPath)) {}

    // Replaces whatever was pending. Text that is no valid trigger, or one whose level is on the device and lacks its
    // mode, is logged and leaves nothing pending: a gift that cannot be given is never offered.
    void addTriggerJson(const std::string& text);
    void clear();

    bool hasPendingTrigger() const { return m_trigger != nullptr; }
    int getPendingLevelIndex() const { return m_data.levelIndex; }

    // With only the properties that its text sets; null when none is pending.
    const std::shared_ptr<const ExternalTrigger>& getPendingTrigger() const { return m_trigger; }

    // Completed from the level's defaults. Null when none is pending; one that names a mode that the level lacks is
    // logged and dropped.
    std::shared_ptr<const ExternalTrigger> getPendingTriggerWithDefaultGameModeProperties(const LevelData& levelData);

private:
    bool fitsItsLevel(const ExternalTrigger& trigger, const Json& document, int levelIndex) const;

    const LevelParser& m_parser;
    DefinitionPath m_definitionPath;
    ExternalTriggerData m_data;
    std::shared_ptr<const ExternalTrigger> m_trigger;
};

} // namespace zx
