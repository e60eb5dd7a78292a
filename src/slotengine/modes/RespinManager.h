#pragma once

#include "slotengine/modes/GameModeManager.h"

namespace zx {

// The auto-spin switch, which the HUD owns.
class IAutoSpinSource {
public:
    virtual ~IAutoSpinSource() = default;

    virtual bool isAutoSpinActivated() const = 0;
};

// Says whether the next spin starts by itself: in auto-spin, and in free spins.
class RespinManager {
public:
    explicit RespinManager(const GameModeManager& gameModeManager) : m_gameModeManager(gameModeManager) {}

    void initialize(const IAutoSpinSource& autoSpin) { m_autoSpin = &autoSpin; }
    void deinitialize() { m_autoSpin = nullptr; }

    bool isRespinNeeded() const {
        const auto mode = m_gameModeManager.getCurrentGameMode();
        return (m_autoSpin && m_autoSpin->isAutoSpinActivated()) || (mode && mode->hasFreeSpins());
    }

private:
    const GameModeManager& m_gameModeManager;
    const IAutoSpinSource* m_autoSpin = nullptr;
};

} // namespace zx
