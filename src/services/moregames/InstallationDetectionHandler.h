#pragma once

#include "core/common/Singleton.h"
#include "services/moregames/InstallationDetectionManager.h"

namespace zx {

// Knows our other games, and asks the device which of them it has.
// Answers come on a later frame, and go to whoever last asked a question of that kind.
class InstallationDetectionHandler : public Singleton<InstallationDetectionHandler> {
public:
    using PackageNames = std::vector<std::string>;
    using Flags = std::map<std::string, bool>;
    using FlagsByPackage = std::map<std::string, Flags>;

    using InstalledCallback = std::function<void(bool installed, const std::string& packageName)>;
    using CountCallback = std::function<void(int count)>;
    using ListCallback = std::function<void(const Flags& installedByPackage)>;
    using AllGamesCallback = std::function<void(const FlagsByPackage& status)>;

    InstallationDetectionHandler();
    ~InstallationDetectionHandler();

    static void initialize();

    // The list
    static const engine::ValueList& getGamesData() { return getInstance()->m_manager.games(); }
    static int getTotalNumberOfGame() { return static_cast<int>(getGamesData().size()); }
    static bool shouldShowMoreGames() { return getInstance()->m_manager.showsMoreGames(); }
    // The folder of the games' pictures, with a final "/".
    static std::string getOutputResourcePath() { return InstallationDetectionManager::outputFolder(); }
    // Whether the pictures there are of the resolution class that the game runs at. Until they are, none is shown.
    static bool hasPicturesForThisResolution() {
        return InstallationDetectionManager::picturesResolution().isCurrent();
    }

    // Questions about any package
    static void checkIsGameInstalled(const std::string& packageName, InstalledCallback callback);
    static void checkNumerOfGameInstalled(const PackageNames& packageNames, CountCallback callback);
    static void checkListOfGameInstalled(const PackageNames& packageNames, ListCallback callback);

    // Questions about every game of the list
    static void checkNumberOfGameInstalled(CountCallback callback);
    // A game's flags are "kIsInstalled" and "kIsCurrentGame".
    static void getAllGamesInstallStatus(AllGamesCallback callback);

    static void launchApp(const std::string& packageName);

private:
    static void addSearchPath();
    static PackageNames allPackageNames();

    InstalledCallback m_installedCallback;
    CountCallback m_countCallback;
    ListCallback m_listCallback;
    AllGamesCallback m_allGamesCallback;
    InstallationDetectionManager m_manager;
};

} // namespace zx
