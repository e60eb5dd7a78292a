/*
 * Works out the reward factor afresh at each call from the player's type and current level, so a
 * change of either takes effect with the next call.
 */
#include "slotengine/steering/RTPManager.h"

#include "slotengine/level/LevelData.h"
#include "slotengine/level/LevelManager.h"
#include "slotengine/player/PlayerProgressManager.h"
#include "slotengine/steering/PlayerTypeManager.h"

namespace zx {

bool RTPManager::isHighRtp() const {
    return m_playerType.getPlayerType() != PlayerType::Casino;
}

float RTPManager::getRewardMultiplier() const {
    const auto level = m_levels.getLevelData(m_player.getCurrentLevel());
    return level && isHighRtp() ? level->rewardMultiplier : 1.0f;
}

} // namespace zx
