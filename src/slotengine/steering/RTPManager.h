#pragma once

namespace zx {

class LevelManager;
class PlayerProgressManager;
class PlayerTypeManager;

// The return-to-player switch: everyone but a casino player gets the level's reward multiplier.
class RTPManager {
public:
    RTPManager(const PlayerTypeManager& playerType, const PlayerProgressManager& player, const LevelManager& levels)
        : m_playerType(playerType), m_player(player), m_levels(levels) {}

    bool isHighRtp() const;

    // For the player's current level; 1 when none is loaded.
    float getRewardMultiplier() const;

private:
    const PlayerTypeManager& m_playerType;
    const PlayerProgressManager& m_player;
    const LevelManager& m_levels;
};

} // namespace zx
