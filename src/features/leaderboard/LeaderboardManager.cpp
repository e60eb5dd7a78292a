/*
 * Reports the player's progress at the start and end of a session and after some spins. Both
 * session events ask for the current rank to schedule the reminders, then post a row built from
 * PlayerProgressManager. The spin path is a chain: post the row, ask for the rank, load the player
 * one place above, and hand the badge the gap in coins. LeaderboardHandler does the requests, and
 * m_waitingForPost holds the callbacks that share one post.
 */
#include "features/leaderboard/LeaderboardManager.h"

#include "core/common/AppEvents.h"
#include "core/common/CommonModuleUtils.h"
#include "core/social/FacebookHandler.h"
#include "features/leaderboard/LeaderboardHandler.h"
#include "slotengine/player/PlayerProgressManager.h"

namespace zx {

using engine::whileAlive;

LeaderboardManager::LeaderboardManager(PlayerProgressManager& player) : m_playerProgress(player) {
    // These events only set the flag; clearing it is left to a caller of
    // setManagedBackgroundTask(false).
    for (const engine::Event<> errand : {kShareTaskStarted, kManagedBackgroundTaskStarted, kInAppPurchaseTaskStarted})
        m_subscriptions += engine::listen(errand, kDefaultPriority, [this] { setManagedBackgroundTask(true); });
}

void LeaderboardManager::onEnterForeground() {
    if (m_sessionOpen || m_managedBackgroundTask)
        return;
    // The open flag keeps a repeated foreground event from counting a second session. The count
    // goes up before the row is posted, because makeRow reads it.
    m_sessionOpen = true;
    m_playerProgress.incrementTotalSessions();
    m_playerProgress.backupUser();
    scheduleNotifications();
    postLeaderboardPlayerData();
}

void LeaderboardManager::onEnterBackground() {
    if (!std::exchange(m_sessionOpen, false))
        return;
    scheduleNotifications();
    postLeaderboardPlayerData();
}

sLeaderboardData LeaderboardManager::makeRow() const {
    return {.coins = m_playerProgress.getCredits(),
            .stars = static_cast<std::uint32_t>(m_playerProgress.getStars()),
            .gems = m_playerProgress.getGems(),
            .spinsTotal = m_playerProgress.getTotalSpins(),
            .sessionsTotal = m_playerProgress.getTotalSessions(),
            .purchases = m_playerProgress.getPurchases(),
            .platforms = {CommonModuleUtils::getDeploymentPlatform()},
            .fbId = FacebookHandler::isLoggedIn() ? FacebookHandler::getUserFbID() : ""};
}

void LeaderboardManager::postLeaderboardPlayerData(PostCallback callback) {
    // This is read before the callback joins the queue; otherwise the first caller would count as
    // pending and nothing would be sent. The callback is queued before the post, which can fail at
    // once when there is no player id. A post without a callback leaves the queue empty and holds
    // no later one back.
    const bool isPending = !m_waitingForPost.empty();
    PostCallback onResult;
    if (callback) {
        m_waitingForPost.push_back(std::move(callback));
        onResult = whileAlive(this, [this](bool success) { onPosted(success); });
    }
    if (!isPending)
        LeaderboardHandler::postProgress(makeRow(), std::move(onResult));
}

void LeaderboardManager::onPosted(bool success) {
    // The queue is emptied before the calls, so a callback that posts again starts a new post.
    for (const PostCallback& callback : std::exchange(m_waitingForPost, {}))
        callback(success);
}

void LeaderboardManager::scheduleNotifications() const {
    const std::int64_t credits = m_playerProgress.getCredits();
    // The lambda holds copies and not `this`, so it can run after the manager is gone.
    LeaderboardHandler::getPlayerRank(credits, [credits, stars = m_playerProgress.getStars()](std::int64_t rank) {
        if (rank != kNoRank)
            LeaderboardHandler::scheduleNotifications(rank, stars, credits);
    });
}

void LeaderboardManager::updateNotificationsAfterSpin() {
    m_badgeManager.increaseSpinCountAfterLastNotificationUpdate();
    if (!m_badgeManager.needsToShowLeaderboardNotificationBadge())
        return;
    loadPlayerNextRank();
    m_badgeManager.resetSpinCounters();
}

void LeaderboardManager::loadPlayerNextRank() {
    // The same credits serve for the rank and for the gap, even if the player spins on meanwhile.
    // This callback needs no whileAlive, as it is stored in the manager's own queue.
    postLeaderboardPlayerData([this, credits = m_playerProgress.getCredits()](bool success) {
        if (success)
            LeaderboardHandler::getPlayerRank(
                credits, whileAlive(this, [this, credits](std::int64_t rank) { onPlayerRankLoaded(rank, credits); }));
    });
}

void LeaderboardManager::onPlayerRankLoaded(std::int64_t rank, std::int64_t credits) {
    // Nobody is above the first player, so there is no next rank and no gap.
    if (rank == 1)
        m_badgeManager.playerNextRankLoaded(1, 0, 0);
    if (rank <= 1)
        return;
    const auto onRowAbove = [this, rank, credits](const LeaderboardHandler::Rows& rows, bool) {
        // That player may have dropped below since the rank was counted.
        if (!rows.empty())
            m_badgeManager.playerNextRankLoaded(rank, rank - 1, std::max(rows.front().coins, credits) - credits);
    };
    // Skipping `rank - 2` rows leads to the one just above: for rank 5, 3 are skipped and the
    // fourth is loaded. If it has 1250 coins and the player 900, the gap is 350; if it has 850,
    // the gap is 0.
    LeaderboardHandler::loadTopN(1, rank - 2, whileAlive(this, onRowAbove));
}

} // namespace zx
