#pragma once

#include "slotengine/level/Trigger.h"

#include <memory>
#include <string>

namespace zx {

class LevelParser;
struct LevelData;

struct ExternalTriggerData {
    int levelIndex = 0;
    std::string json;
};

// Keeps one change of game mode that came from outside the levels (a gift of free spins) until its level opens.
class ExternalTriggerManager {
public:
    explicit ExternalTriggerManager(const LevelParser& parser) : m_parser(parser) {}

    // Replaces whatever was pending. Text that is no valid trigger is logged and leaves nothing pending.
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
    const LevelParser& m_parser;
    ExternalTriggerData m_data;
    std::shared_ptr<const ExternalTrigger> m_trigger;
};

} // namespace zx
