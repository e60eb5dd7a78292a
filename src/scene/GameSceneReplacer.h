#pragma once

#include "core/common/ViewManager.h"

namespace zx {

class PlayerProgressManager;

// Stands between two levels for a frame, so that the old one is gone before the new one is opened.
class GameSceneReplacer : public AppScene {
public:
    GameSceneReplacer(PlayerProgressManager& player, int levelIndex)
        : AppScene(SceneKind::Loading), m_player(player), m_levelIndex(levelIndex) {}

private:
    void onEnter() override;

    PlayerProgressManager& m_player;
    int m_levelIndex;
};

} // namespace zx
