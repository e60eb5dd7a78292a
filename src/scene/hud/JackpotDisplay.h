#pragma once

#include "core/common/CornerLayer.h"

namespace zx {

class GameOutcomeStorage;
class JackpotEligible;
class JackpotIcon;
class PlayerProgressManager;
struct JackpotWinNotificationData;

// The top right corner of a level: its jackpot, if it has one, whether the bet can win that, and other players' wins.
class JackpotDisplay final : public CornerLayer {
public:
    JackpotDisplay(int level, const PlayerProgressManager& player, const GameOutcomeStorage& outcome);

    // Tucks the badge away until the bet or the jackpot next changes. The icon stays.
    void hideJackpotUI();

private:
    void refresh();
    void jackpotDataReset();
    void showJackpotUI(bool eligible);
    void removeJackpotUI();
    void jackpotWon(const JackpotWinNotificationData& win);

    const int m_level;
    const PlayerProgressManager& m_player;
    const GameOutcomeStorage& m_outcome;
    JackpotIcon* m_icon = nullptr;
    JackpotEligible* m_badge = nullptr;
};

} // namespace zx
