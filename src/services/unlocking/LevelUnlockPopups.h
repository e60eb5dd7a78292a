#pragma once

#include "core/popups/ModalLayer.h"
#include "services/unlocking/LevelUnlockStatus.h"

// The popups of the levels that wait for a streak of days. Each calls `done` at the end of its exit.
namespace zx {

// Shows a locked level, the days that it asks for and the days still to go.
class LevelUnlockUI final : public ModalLayer {
public:
    static LevelUnlockUI* createPopup(engine::Node* parent, const Callback& done, int levelId, LevelUnlockStatus status,
                                      int totalDays, int remainingDays);
    LevelUnlockUI(const Callback& done, int levelId, LevelUnlockStatus status, int totalDays, int remainingDays);
};

// Announces a level that has opened, and offers to download it if it has to be.
class LevelUnlockCongratulationUI final : public ModalLayer {
public:
    static LevelUnlockCongratulationUI* createPopup(engine::Node* parent, const Callback& done, int levelId);
    LevelUnlockCongratulationUI(const Callback& done, int levelId);
};

} // namespace zx
