#pragma once

#include "features/leaderboard/LeaderboardBadges.h"

namespace zx {

class PlayerProgressManager;
struct sLeaderboardData;

// Keeps the player's leaderboard row and reminders up to date, counts their sessions, and every few spins looks their
// rank up for a badge.
class LeaderboardManager : public engine::Watchable {
public:
    using PostCallback = std::function<void(bool success)>;

    explicit LeaderboardManager(PlayerProgressManager& player);

    // Sessions. None opens while the app has sent the player away on an errand.
    void onEnterForeground();
    void onEnterBackground();
    void setManagedBackgroundTask(bool running) { m_managedBackgroundTask = running; }

    // While somebody waits for a post, nothing more is sent, and `callback` is given that post's result.
    void postLeaderboardPlayerData(PostCallback callback = {});

    // In a level
    void initialiseNotificationBadge(engine::Node* parent) { m_badgeManager.initialise(parent); }
    void uninitialiseNotificationBadge() { m_badgeManager.uninitialise(); }
    void updateNotificationsAfterSpin();

private:
    sLeaderboardData makeRow() const;
    void onPosted(bool success);
    void scheduleNotifications() const;
    void loadPlayerNextRank();
    void onPlayerRankLoaded(std::int64_t rank, std::int64_t credits);

    PlayerProgressManager& m_playerProgress;
    LeaderboardNotificationBadgeManager m_badgeManager;
    std::vector<PostCallback> m_waitingForPost;
    bool m_managedBackgroundTask = false;
    bool m_sessionOpen = false;
    engine::Subscriptions m_subscriptions;
};

} // namespace zx
