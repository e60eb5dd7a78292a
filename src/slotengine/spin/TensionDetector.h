#pragma once

#include "slotengine/level/Trigger.h"
#include "slotengine/rules/TriggerRules.h"

#include <vector>

namespace zx {

// Finds the reel from which the scene builds suspense, because a trigger is one tile short of firing.
class TensionDetector {
public:
    void setEnabled(bool enabled);
    void setWinlines(const Winlines& winlines) { m_winlines = &winlines; }
    void setTriggers(const std::vector<Trigger>& triggers) { m_triggers = &triggers; }

    void detectTension(const SlotGrid& grid);

    // kNoTension (-1) when the last spin had none.
    int getStartReelPosition() const { return m_startReelPosition; }

private:
    const Winlines* m_winlines = nullptr;
    const std::vector<Trigger>* m_triggers = nullptr;
    int m_startReelPosition = kNoTension;
    bool m_enabled = false;
};

} // namespace zx
