#pragma once

#include "core/common/AppEvents.h"
#include "core/common/DownloadFailure.h"

#include <memory>

namespace zx {

class GameMode;

// Carries the mode that is now current.
inline constexpr engine::Event<std::shared_ptr<GameMode>> kGameModeChanged{"GAME_MODE_CHANGED_EVENT"};

struct LevelBundleDownload {
    int levelIndex = 0;
    bool success = false;
    // Why, when it failed.
    DownloadFailure failure = DownloadFailure::NotArrived;
};

// Sent by whoever installs level bundles, so that what was read from the old files is dropped.
inline constexpr engine::Event<LevelBundleDownload> kLevelBundleDownload{"LEVEL_BUNDLE_DOWNLOAD_EVENT"};

} // namespace zx
