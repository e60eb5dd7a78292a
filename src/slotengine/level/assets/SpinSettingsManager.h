#pragma once

#include "slotengine/level/assets/SpinSettings.h"

namespace zx {

// What the HUD's fast button switches.
class ISetIsFastSpin {
public:
    virtual ~ISetIsFastSpin() = default;

    virtual void setIsFastSpin(bool isFastSpin) = 0;
};

// Holds the open level's reel timing, and answers with the regular or the fast set.
class SpinSettingsManager final : public ISetIsFastSpin {
public:
    void setSpinSettingsPerType(const SpinSettingsPerType& settings) { m_settings = settings; }
    void setIsFastSpin(bool isFastSpin) override { m_isFastSpin = isFastSpin; }

    const SpinSettings& getCurrentSpinSettings() const { return m_isFastSpin ? m_settings.fast : m_settings.regular; }
    float getDelayBeforeFirstReelStopping() const { return getCurrentSpinSettings().delayBeforeFirstReelStopping; }
    float getDelayBetweenEachReelStopping() const { return getCurrentSpinSettings().delayBetweenEachReelStopping; }
    float getDelayBetweenEachReelFastStopping() const {
        return getCurrentSpinSettings().delayBetweenEachReelFastStopping;
    }
    const ReelSettings& getReelSettings() const { return getCurrentSpinSettings().reelSettings; }

private:
    SpinSettingsPerType m_settings;
    bool m_isFastSpin = false;
};

} // namespace zx
