#pragma once

#include "core/common/ArtResolution.h"
#include "engine/base/Object.h"
#include "engine/base/Subscription.h"
#include "engine/base/Timers.h"
#include "engine/base/Value.h"

namespace engine {
struct HttpResponse;
}

namespace zx {

// Keeps the list of our other games. It starts from the last download or the shipped copy, and fetches a fresh list
// and the games' pictures whenever the backend's settings name a folder for them.
class InstallationDetectionManager : public engine::Watchable {
public:
    // Where downloads are kept, with a final "/".
    static std::string outputFolder();
    // Of the games' pictures there.
    static ArtResolution picturesResolution() { return ArtResolution("MoreGamesResolution"); }

    void initialize();

    const engine::ValueList& games() const { return m_games; }
    bool showsMoreGames() const { return m_showMoreGames; }

private:
    // False, with nothing changed, for anything but a whole configuration.
    bool updateData(const engine::Value& configuration);

    void moduleCommonSettingsLoaded();
    void downloadAllAppsConfiguration();
    void downloadConfigCompleted(const engine::HttpResponse& response);
    void downloadLevelIcons();
    void downloadResourcesCompleted(const engine::HttpResponse& response);
    void performRetry();
    bool takeRetry();

    engine::ValueList m_games;
    bool m_showMoreGames = false;
    std::string m_configFileName;
    std::string m_configUrl;
    std::string m_resourcesUrl;
    // Of both downloads together, in the whole run.
    int m_retryCount = 0;
    engine::Timers m_timers;
    engine::Subscription m_settingsLoaded;
};

} // namespace zx
