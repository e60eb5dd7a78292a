/*
 * Takes the leaderboard popup from the busy overlay through the posting of the player's row to the
 * board itself. The wait is the state that its steps share: once it is no longer shown, a late
 * answer to the post or the load is dropped. Errors are queued as a popup of their own rather than
 * shown over this one.
 */
#include "app/links/LeaderboardLinks.h"

#include "app/links/MessageLinks.h"
#include "core/analytics/AnalyticsHandler.h"
#include "core/localization/LocalizationHandler.h"
#include "core/queues/PopUpQue.h"
#include "features/leaderboard/LeaderboardDialog.h"
#include "features/leaderboard/LeaderboardManager.h"

namespace zx {
namespace {

constexpr unsigned kRowCount = 100;

} // namespace

void LeaderboardPopupLink::showOn(engine::Node* popupLayer) {
    // The wait is the task's own, and calls back only while the task lives.
    m_wait.show(popupLayer, {.onGiveUp = [this] { giveUp(); }});
    m_leaderboard.postLeaderboardPlayerData(
        keptAlive([this, popupLayer = engine::WeakRef<engine::Node>(popupLayer)](bool posted) {
            if (popupLayer)
                onPosted(popupLayer, posted);
        }));
}

void LeaderboardPopupLink::onPosted(engine::Node* popupLayer, bool posted) {
    if (!m_wait.isShown())
        return;
    if (!posted) {
        // Reports through the same path as a failed load, which ends the wait and queues the
        // message. No board was made that could complete the task, so that is done here.
        onLoaded(false, localized("Leaderboard_error_desc"));
        return complete();
    }
    // The board gets two callbacks: the first only ends the wait, and the second completes the
    // task.
    m_dialog = LeaderboardHandler::showLeaderboardPopup(
        popupLayer, kRowCount,
        keptAlive([this](bool success, const std::string& errorText) { onLoaded(success, errorText); }), completion());
}

void LeaderboardPopupLink::onLoaded(bool success, const std::string& errorText) {
    if (!m_wait.isShown())
        return;
    m_wait.end();
    if (!success)
        m_popups.add<LeaderboardLoadFailPopupLink>(errorText);
}

// A board that is still loading is invisible, and would take every touch: it goes too.
void LeaderboardPopupLink::giveUp() {
    m_popups.add<LeaderboardLoadFailPopupLink>(localized("Leaderboard_error_desc"));
    // Before the post is answered there is no board that holds the completion, so the task has to
    // complete itself.
    if (m_dialog)
        m_dialog->cancelLoading();
    else
        complete();
}

void openLeaderboard(LeaderboardManager& leaderboard, PopUpQue& popups) {
    // Counts the request, not the display: the link may still have to wait for its turn.
    AnalyticsHandler::postCustomEvent("DisplayLeaderboard", "1");
    popups.add<LeaderboardPopupLink>(leaderboard, popups);
}

} // namespace zx
