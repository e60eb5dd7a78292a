#pragma once

#include "core/config/GameCommonSettings.h"
#include "core/config/VersionManager.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace zx {

// What all modules share: the common resources and texts, the time of the first start and the game-wide switches.
class CommonModule {
public:
    // The configuration must have been loaded.
    CommonModule();
    static CommonModule* getInstance();
    static void destroyInstance();

    void initialize();

    // Epoch seconds of the first start on this device.
    std::int64_t getGameInstallTime() const { return m_installTime; }
    // Whole days.
    int getDaysPassedFromInstallation() const;

    // Whether content that needs that version of the app can be used.
    bool isVersionCompatible(std::string_view version) const { return m_version.isCompatible(version); }

    // The backend's switches, as they stand now
    bool isFreeCoinsButtonNeeded() const { return m_settings.isFreeCoinsButtonNeeded(); }
    bool isAchievementSystemEnabled() const { return m_settings.isAchievementSystemEnabled(); }
    bool isAchievementCompletePopupEnabled() const { return m_settings.isAchievementCompletePopupEnabled(); }
    bool isForcedFreeSpinEnabled() const { return m_settings.isForcedFreeSpinEnabled(); }
    std::string getMoreGamesPath() const { return m_settings.getMoreGamesPath(); }

    // One texture for the common sheets, the lobby's, the HUD's, the popups' and the text fonts; held from the start.
    static constexpr std::string_view kInterfacePage = "Interface.page";

    static void setWritablePath(std::string path);
    // Starts decoding the pages of the fonts that a level shows, so that the first win does not stutter.
    static void preLoadFonts();

private:
    void preloadCommonSheets();
    void loadInstallTime();

    VersionManager m_version;
    GameCommonSettings m_settings;
    std::int64_t m_installTime = 0;
    // Held, so that no purge drops it.
    std::shared_ptr<engine::Texture> m_interface;
};

} // namespace zx
