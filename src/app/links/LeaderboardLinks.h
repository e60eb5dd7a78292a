#pragma once

#include "core/queues/PopUpTask.h"
#include "features/leaderboard/LeaderboardHandler.h"

namespace zx {

class LeaderboardManager;
class PopUpQue;

// Shows the leaderboard, and completes when that has gone, loaded or not.
class LeaderboardPopupLink final : public PopupLink {
public:
    LeaderboardPopupLink(unsigned rowCount, LeaderboardHandler::PopupResultCallback onResult)
        : m_rowCount(rowCount), m_onResult(std::move(onResult)) {}

private:
    void showOn(engine::Node* popupLayer) override;

    unsigned m_rowCount;
    LeaderboardHandler::PopupResultCallback m_onResult;
};

// Posts the player's row and loads the board behind a busy overlay, which gives way to the board or to an error.
// A change of scene takes the overlay with it, and ends the matter.
void openLeaderboard(LeaderboardManager& leaderboard, PopUpQue& popups);

} // namespace zx
