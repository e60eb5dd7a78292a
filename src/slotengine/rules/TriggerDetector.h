#pragma once

#include "slotengine/modes/TriggerTransition.h"
#include "slotengine/spin/TilePosition.h"

#include <vector>

namespace zx {

class SlotGrid;

// Turns the triggers that fire on a grid into changes of game mode.
class TriggerDetector {
public:
    void setWinlines(const Winlines& winlines) { m_winlines = &winlines; }
    void setTriggers(const std::vector<Trigger>& triggers) { m_triggers = &triggers; }

    void detectTriggers(const SlotGrid& grid);

    // Those of the last spin, in trigger order.
    const std::vector<TriggerTransition>& getTriggerTransitions() const { return m_transitions; }

    bool gridHasTriggerTileOnReel(const SlotGrid& grid, int reel) const;

private:
    const Winlines* m_winlines = nullptr;
    const std::vector<Trigger>* m_triggers = nullptr;
    std::vector<TriggerTransition> m_transitions;
};

} // namespace zx
