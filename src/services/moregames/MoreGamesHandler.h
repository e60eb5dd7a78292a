#pragma once

#include "services/moregames/InstallationDetectionHandler.h"

namespace zx {

// The other games to promote, in display order: those that the device lacks, then those that it has.
// A question about an index that is not in the list is answered with nothing, and an action on one does nothing.
class MoreGamesHandler : public Singleton<MoreGamesHandler>, public engine::Watchable {
public:
    MoreGamesHandler();
    static void initialize() { getInstance(); }

    static bool isMoreGamesFeatureEnabled() { return InstallationDetectionHandler::shouldShowMoreGames(); }
    // Empty until the device has answered.
    static engine::ValueList getMoreGamesData();
    // Builds the list anew if a different configuration has come since.
    static void checkAndRefreshData();

    // One game. Its pictures may not have been downloaded.
    // Past the end for a game that is not in the list.
    static int getIndexOf(const std::string& packageName);
    static std::string getPackageNameForIndex(int index);
    static bool isGameInstalled(int index);
    static bool isGameInstalled(const std::string& packageName);
    static std::string getImagePathForIndex(int index);
    static std::string getBannerImagePathForIndex(int index);
    // Seconds; 0 means no banner, and less than that one that stays.
    static float getBannerTimeoutForIndex(int index);

    // Opens its store page.
    static void performInstallAction(int index);
    static void performPlayAction(int index);

private:
    static const engine::Value& game(int index);

    void setupMoreGamesData();
    void onConfigurationUpdated();
    void gamesInstallStatusCallback(const InstallationDetectionHandler::FlagsByPackage& status);

    engine::ValueList m_games;
    // What they were chosen from.
    engine::ValueList m_configuredGames;
    bool m_isReady = false;
    bool m_needsRefresh = false;
    engine::Subscriptions m_subscriptions;
};

} // namespace zx
