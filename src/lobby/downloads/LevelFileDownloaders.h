#pragma once

#include "engine/base/Events.h"
#include "lobby/downloads/LevelDownloader.h"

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
    // Records the version once `store` has succeeded, and finishes either way.
    void fetchVersion(const std::string& url, std::string_view keyPrefix, std::function<bool(std::string_view)> store);
};

class LevelButtonDownloader final : public LevelFileDownloader {
public:
    using LevelFileDownloader::LevelFileDownloader;

    bool isDownloadNeeded() const;
    // An address with ".zip" in it is an archive of parts; any other is the picture alone.
    void downloadLevelButtonGraphics(const std::string& url);
};

class LevelJackpotJsonDownloader final : public LevelFileDownloader {
public:
    using LevelFileDownloader::LevelFileDownloader;

    bool isDownloadNeeded() const;
    void downloadLevelJackpotJson();
};

} // namespace zx
