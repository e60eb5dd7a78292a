#pragma once

#include <string>
#include <vector>

namespace zx {

// The backend's settings for the gift of free spins.
struct FreeSpinsConfigModel {
    // When a gift that is incentivised asks for a video. Any other number means never.
    enum class IncentOverride { Always = 0, AfterFirstRun = 1, AfterADayOfPlay = 2 };

    bool incentivised = false;
    IncentOverride incentOverride = IncentOverride::Always;
    bool multiplier = false;
    // Popups in a session, and on a UTC day.
    int maxSessions = 0;
    int maxDaily = 0;
    bool notificationsEnabled = false;
    // Seconds.
    int notificationTimer = 0;
    // The JSON text that names the level and the game mode.
    std::string externalTrigger;
    std::vector<std::string> notificationTexts;
};

} // namespace zx
