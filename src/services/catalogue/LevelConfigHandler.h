#pragma once

#include "core/common/DownloadFailure.h"
#include "core/common/Singleton.h"
#include "core/config/RemoteClass.h"
#include "engine/base/Object.h"
#include "services/catalogue/LevelConfigModel.h"
#include "services/downloads/LevelBundleCheck.h"
#include "services/unlocking/LevelUnlockHandler.h"
#include "services/unlocking/LevelUnlockStatus.h"
#include "slotengine/level/ILevelCatalogue.h"

namespace engine {
class Node;
}

namespace zx {

class LevelBundleDownloader;
class LevelButtonDownloader;
class LevelJackpotJsonDownloader;

// The catalogue of slot machines: which there are, where their files lie, whether they are locked, and their downloads.
// Its rows are the backend's class "Levels"; a fetched copy applies at the next refresh. Level ids count from 0, and a
// question about an id without a row is answered with 0, false or nothing.
class LevelConfigHandler final : public ILevelCatalogue, public Singleton<LevelConfigHandler> {
public:
    using LockedCallback = std::function<void(int levelId, LevelUnlockStatus status)>;
    using CheckedCallback = std::function<void(int levelId, bool downloadNeeded)>;
    using ReadyCallback = std::function<void(int levelId, bool success, bool downloaded)>;

    LevelConfigHandler();

    // Loading. The format is that of a shipped level's graphics folder: "%d" is the id and "%s" the resolution.
    static void initializeLevelConfig(std::string resolutionName, std::string localGfxPathFormat,
                                      std::string buttonImageName);
    // Reads the rows again, counts the day and brings what was downloaded up to date.
    static void refreshLevelConfig();
    static void downloadNewConfiguration();

    // The list. The active levels are those that the lobby shows, in its order.
    static int getTotalLevelCount() { return static_cast<int>(getInstance()->m_rows.size()); }
    static int getActiveLevelCount() { return static_cast<int>(getInstance()->m_activeIds.size()); }
    static int getLevelIdForIndex(int index) { return getInstance()->m_activeIds.at(static_cast<std::size_t>(index)); }
    static std::string getLevelName(int id) { return row(id).levelName; }
    static std::string getMinRequiredEngineVersion(int id) { return row(id).minEngineVersion; }
    static bool isLevelLocal(int id) { return row(id).resourceLocal; }
    static bool isComingSoonEnabled(int id) { return hasRow(id) && row(id).isComingSoon(); }

    // Locks
    static LevelUnlockStatus getLevelUnlockStatus(int id, int starLevel);
    // Whether the level has been released to this player.
    static bool checkDaysPostInstall(int id);
    static int getUnlockGemsRequired(int id) { return row(id).unlockGems; }
    static int getUnlockStarsRequired(int id) { return row(id).unlockStars; }
    static int getTotalUnlockDaysForLevel(int id) { return row(id).unlockDays; }
    static int getRemainingUnlockDaysForLevel(int id) { return unlocks().getRemainingUnlockDaysForLevel(id); }
    // The levels that a streak has opened since the list was last cleared.
    static std::vector<int> getUnlockedLevels() { return unlocks().getUnlockedLevels(); }
    static void clearUnlockedLevels() { unlocks().clearUnlockedLevels(); }

    // The streak popups. `done` is called once: when the popup has closed, or at once when there is none to show.
    static bool shouldShowLevelUnlockUI() { return findLevelForUnlockUI().has_value(); }
    static void showLevelUnlockUI(engine::Node* parent, std::function<void()> done);
    static void showLevelUnlockCongratulationUI(engine::Node* parent, std::function<void()> done, int id);

    // The button's dress
    static int getLevelDesignId(int id) { return row(id).parts.designId; }
    static std::vector<std::string> getLevelBodyParts(int id) { return row(id).parts.partNames; }
    static LevelPartsModel::Colors getLevelBodyPartsColor(int id) { return row(id).parts.partColors; }
    static std::vector<LevelPartsModel::AnimatedPart> getAnimatedLevelBodyParts(int id);

    // Folders, each with a final "/"
    static std::string getLocalLevelPathByIndex(int id);
    static std::string getLocalLevelGfxPathByIndex(int id);
    // Where the level is downloaded to.
    static std::string getLevelPathByIndex(int id);
    // These give the copy downloaded for this resolution class where there is one, and otherwise the shipped one.
    static std::string getLevelButtonImagePath(int id);
    static std::string getLevelButtonPartsDirectoryPath(int id);
    static std::string getLevelButtonInfoPartPath(int id);
    static std::string getShippedButtonImagePath(int id);
    // By level id, for the levels that have a jackpot.
    static std::map<int, std::string> getLevelsJackpotJsonMap();
    static bool hasButtonGraphics(int id);

    // Bundles. A level that was never downloaded needs an update too.
    static bool isLevelBundleDownloadNeeded(int id);
    static bool isLevelBundleUpdateNeeded(int id);
    static bool isLevelBundleMissingOrOld(int id);
    // Ends in kLevelBundleDownload. Nothing more is started while one is under way.
    static void downloadLevelBundle(int id) { getInstance()->startBundleDownload(id, false); }
    // The download that is under way, or null.
    static const LevelBundleDownloader* getBundleDownload(int id);
    // Why the level's last download failed, for as long as no later one has succeeded.
    static DownloadFailure getBundleDownloadFailure(int id);

    // Makes a level ready to be selected. A locked one ends at `onLocked`, if there is one; `onReady` comes at once, or
    // after the download, in place of any that was waiting for that level.
    static void openAndStartLevel(int id, int starLevel, const LockedCallback& onLocked,
                                  const CheckedCallback& onChecked, ReadyCallback onReady);
    // For a level that was selected but could not be opened: a downloaded one is told of and fetched again, as a
    // damaged one is. False for one that came with the game.
    static bool fetchAgainAfterFailedOpen(int id);

    LevelListing describeLevel(int id) const override;

private:
    static bool hasRow(int id) { return getInstance()->m_rows.contains(id); }
    // An empty row for an unknown id.
    static const LevelConfigModel& row(int id);
    static LevelUnlockHandler& unlocks() { return getInstance()->m_unlocks; }
    static bool isDownloadable(int id) { return hasRow(id) && !isLevelLocal(id) && !isComingSoonEnabled(id); }
    // Pictures of a button downloaded at another window size would be drawn at the wrong size.
    static bool hasButtonForThisResolution(int id);
    static std::optional<int> findLevelForUnlockUI();
    // For an installed level that does not open: tells the player, and marks it to be fetched again. The whole check
    // runs once in a run for each level, and again once what it read has changed.
    static bool isInstalledBundleDamaged(int id);
    // Tells the player, and marks the level to be fetched again.
    static void markBundleDamaged(int id);

    // Loading
    void reload();
    void loadLevelConfig();
    // Those fit for this version that name a level the lobby can show.
    void addRows(const engine::ValueList& rows);
    void addRow(const engine::Value& source);
    void checkAndMarkDeletedLevelFolders() const;
    void recordResolutionOfEarlierInstalls() const;

    // Downloading
    void downloadLevelsGraphics();
    void downloadLevelButtonImage(int id);
    void downloadJackpotJsons(int id);
    void updateLevelBundleForLevel(int id);
    void startBundleDownload(int id, bool updateOnly);
    void onLevelButtonDownload(int id, bool success);
    void onLevelJackpotJsonDownload(int id, bool success);
    void onLevelBundleDownload(int id, bool success);

    std::string m_resolutionName;
    std::string m_localGfxPathFormat;
    std::string m_buttonImageName;
    static constexpr const char* kCacheFile = "ModuleLevelConfig/LevelsConfig.plist";
    RemoteClass m_remote{"Levels", kCacheFile};
    LevelRows m_rows;
    std::vector<int> m_activeIds;
    LevelUnlockHandler m_unlocks{m_rows, m_activeIds};

    std::map<int, engine::Ref<LevelButtonDownloader>> m_buttonDownloads;
    std::map<int, engine::Ref<LevelBundleDownloader>> m_bundleDownloads;
    std::map<int, engine::Ref<LevelJackpotJsonDownloader>> m_jackpotDownloads;
    std::map<int, ReadyCallback> m_readyCallbacks;
    std::map<int, DownloadFailure> m_bundleFailures;
    // The installed levels last found whole, until a download of theirs ends.
    std::map<int, LevelBundleStamp> m_wholeBundles;
};

} // namespace zx
