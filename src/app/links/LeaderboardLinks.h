#pragma once

#include "core/common/LoadingWait.h"
#include "core/queues/PopUpTask.h"
#include "features/leaderboard/LeaderboardHandler.h"

namespace zx {

class LeaderboardDialog;
class LeaderboardManager;
class PopUpQue;

// Posts the player's row and loads the board behind a busy overlay, when its turn in the queue comes, so that the
// overlay never lies over another popup. It completes when the board has gone, loaded or not; a failure, or a load
// that takes too long, is told after it. A change of scene takes the overlay with it, and ends the matter.
class LeaderboardPopupLink final : public PopupLink {
public:
    LeaderboardPopupLink(LeaderboardManager& leaderboard, PopUpQue& popups)
        : m_leaderboard(leaderboard), m_popups(popups) {}

private:
    void showOn(engine::Node* popupLayer) override;
    void onPosted(engine::Node* popupLayer, bool posted);
    void onLoaded(bool success, const std::string& errorText);
    void giveUp();

    LeaderboardManager& m_leaderboard;
    PopUpQue& m_popups;
    LoadingWait m_wait;
    engine::WeakRef<LeaderboardDialog> m_dialog;
};

void openLeaderboard(LeaderboardManager& leaderboard, PopUpQue& popups);

} // namespace zx
