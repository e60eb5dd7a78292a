#pragma once

#include "core/common/ViewManager.h"

namespace zx {

class BundleManager;
class GameSettingsManager;
class PlayerProgressManager;

// The lobby: its layer, the layer for its popups, and its music.
class MainMenuScene final : public AppScene {
public:
    // `firstEntry` is false when the player comes back from a level.
    MainMenuScene(PlayerProgressManager& player, BundleManager& bundles, const GameSettingsManager& settings,
                  bool firstEntry);

    // Starts decoding its largest pictures, so that its first frame need not. The catalogue must have been loaded.
    static void preloadPictures();

private:
    void onEnter() override;
    void onExit() override;
};

} // namespace zx
