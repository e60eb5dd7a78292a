#pragma once

#include "core/config/RemoteClass.h"
#include "engine/base/Events.h"

namespace zx {

// Fresh common settings have come from the backend and are in force.
inline constexpr engine::Event<> kCommonSettingsLoaded{"MODULE_COMMON_SETTINGS_LOADED_EVENT"};

// The game-wide feature switches of the backend class "Settings".
class GameCommonSettings {
public:
    // Applies the cached or shipped settings, and then fresh ones as soon as they come.
    bool initialize();

    bool isFreeCoinsButtonNeeded() const { return m_row["FreeCoins"].asBool(); }
    bool isAchievementSystemEnabled() const { return m_row["AchievementSystem"].asBool(); }
    bool isAchievementCompletePopupEnabled() const { return m_row["AchievementCompletePopup"].asBool(); }
    bool isForcedFreeSpinEnabled() const { return m_row["ForceFreeSpin"].asBool(); }
    std::string getMoreGamesPath() const { return m_row["MoreGamesPath"].asString(); }

private:
    void getCommonConfigFromParse();
    void loadParseLocalConfiguration(const engine::ValueList& rows);

    RemoteClass m_remote{"Settings", "ModuleCommonFiles/Settings.plist", "ModuleCommonFiles/Settings.plist"};
    engine::Value m_row;
};

} // namespace zx
