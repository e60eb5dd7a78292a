#pragma once

#include "engine/base/Events.h"
#include "services/downloads/LevelDownloader.h"

// The small downloads that every refresh of the catalogue starts. With nothing to fetch, each succeeds at once.
namespace zx {

struct LevelButtonDownload {
    int levelId = 0;
    bool success = false;
};

inline constexpr engine::Event<LevelButtonDownload> kLevelButtonDownload{"LEVEL_BUTTON_DOWNLOAD_EVENT"};

// A download whose version is the row's "updatedAt", kept in the settings store under a prefix and the level's id.
class LevelFileDownloader : public LevelDownloader {
public:
    using LevelDownloader::LevelDownloader;

protected:
    bool hasCurrentVersion(std::string_view keyPrefix) const;
    // Records the version, if it was stored, and calls back either way.
    void finishVersion(std::string_view keyPrefix, bool stored);
};

// The button's picture or parts are for one resolution class, which is recorded beside their version.
class LevelButtonDownloader final : public LevelFileDownloader {
public:
    LevelButtonDownloader(std::shared_ptr<const LevelConfigModel> row, std::string resolutionName, Callback callback)
        : LevelFileDownloader(std::move(row), std::move(callback)), m_resolutionName(std::move(resolutionName)) {}

    // Files for another class count as none.
    bool isDownloadNeeded() const;
    // An address with ".zip" in it is an archive of parts; any other is the picture alone.
    void downloadLevelButtonGraphics(const std::string& url);

private:
    void zipRequestCompleted(std::string_view bytes);
    void fileRequestCompleted(std::string_view bytes);
    void finishButton(std::string_view keyPrefix, bool stored);

    std::string m_resolutionName;
};

class LevelJackpotJsonDownloader final : public LevelFileDownloader {
public:
    using LevelFileDownloader::LevelFileDownloader;

    bool isDownloadNeeded() const;
    void downloadLevelJackpotJson();

private:
    void fileRequestCompleted(std::string_view bytes);
};

} // namespace zx
