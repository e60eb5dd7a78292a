#pragma once

#include "engine/base/Events.h"

#include <memory>

namespace zx {

class GameMode;

// Carries the mode that is now current.
inline constexpr engine::Event<std::shared_ptr<GameMode>> kGameModeChanged{"GAME_MODE_CHANGED_EVENT"};

// Both carry whether the counter on screen should animate.
inline constexpr engine::Event<bool> kPlayerCreditsUpdated{"PLAYER_CREDITS_UPDATED"};
inline constexpr engine::Event<bool> kPlayerGemsUpdated{"PLAYER_GEMS_UPDATED"};

// The three ends of BundleManager::selectLevel().
inline constexpr engine::Event<> kLevelSelected{"LEVEL_SELECTED"};
inline constexpr engine::Event<> kLevelNotReady{"LEVEL_NOT_READY"};
inline constexpr engine::Event<> kUnsupportedLevelSelected{"UNSUPPORTED_LEVEL_SELECTED"};

struct LevelBundleDownload {
    int levelIndex = 0;
    bool success = false;
};

// Sent by whoever installs level bundles, so that what was read from the old files is dropped.
inline constexpr engine::Event<LevelBundleDownload> kLevelBundleDownload{"LEVEL_BUNDLE_DOWNLOAD_EVENT"};

} // namespace zx
