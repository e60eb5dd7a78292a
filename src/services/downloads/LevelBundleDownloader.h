#pragma once

#include "core/common/Unpacker.h"
#include "engine/base/Events.h"
#include "services/downloads/LevelDownloader.h"

namespace zx {

struct LevelBundleProgress {
    int levelId = 0;
    int requestsLeft = 0;
};

// Carries the level's id.
inline constexpr engine::Event<int> kLevelBundleDownloadStarted{"LEVEL_BUNDLE_DOWNLOAD_STARTED_EVENT"};
// Sent after each archive but the last.
inline constexpr engine::Event<LevelBundleProgress> kLevelBundleDownloadProgress{
    "LEVEL_BUNDLE_DOWNLOAD_PROGRESS_EVENT"};

// Installs a level from its three archives: graphics for the window's resolution class, common files and sounds. They
// are unpacked beside the installed folder, over a copy of it, and take its place only when all three were written
// whole and the level is whole (LevelBundleCheck); only then are the bundle's version and resolution class recorded.
// Whatever fails leaves the installed version as it was.
class LevelBundleDownloader final : public LevelDownloader {
public:
    static constexpr int kArchiveCount = 3;
    // What the three archives may write together: several times the largest bundle that the game ships.
    static constexpr std::uint64_t kSizeLimit = kUnpackSizeLimit;

    LevelBundleDownloader(std::shared_ptr<const LevelConfigModel> row, std::string resolutionName, Callback callback)
        : LevelDownloader(std::move(row), std::move(callback)), m_resolutionName(std::move(resolutionName)) {}

    static bool isDownloadNeeded(const LevelConfigModel& row);
    // An older version, or pictures for another resolution class, or for none that is known.
    static bool isUpdateNeeded(const LevelConfigModel& row, const std::string& resolutionName);

    // With nothing to fetch it succeeds at once.
    void downloadLevelBundle(bool updateOnly);

    int requestsLeft() const { return m_requestsLeft; }
    // Why it failed, once it has called back with a failure.
    DownloadFailure failure() const { return m_failure.value_or(DownloadFailure::NotArrived); }
    // The player did not ask for it.
    bool isBackgroundUpdate() const { return m_updateOnly; }

private:
    void requestArchive(const std::string& url, std::string folder);
    void fileRequestCompleted(std::optional<DownloadFailure> fetchFailure, const std::string& archive,
                              const std::string& folder);
    bool installUpdateFolder() const;
    void synchLocalVersionToUserDefaults() const;
    void postDownloadTimeEvent() const;

    std::string m_resolutionName;
    Unpacker m_unpacker{kSizeLimit};
    bool m_updateOnly = false;
    // The first of its archives' failures, which is what the player is told.
    std::optional<DownloadFailure> m_failure;
    int m_requestsLeft = 0;
    double m_startTime = 0;
};

} // namespace zx
