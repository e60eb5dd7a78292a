#pragma once

#include "core/common/NotificationBadgeLayer.h"

namespace zx {

class BadgeCorner;

// Tells the player that their rank has changed, or what the next one takes.
class LeaderboardNotificationBadgeLayer final : public NotificationBadgeLayer {
public:
    LeaderboardNotificationBadgeLayer();

    void showRankUpdatNotification(std::int64_t rank, bool rankWentUp);
    void showNextRankNotification(std::int64_t nextRank, std::int64_t creditsNeeded);

private:
    // Plays the section of that name, and returns its container.
    engine::Node* show(std::string_view name);
};

// Decides when a rank badge is due, and which. It shows none outside a level, or while any other badge is up.
class LeaderboardNotificationBadgeManager {
public:
    LeaderboardNotificationBadgeManager() { resetSpinCounters(); }

    void initialise(engine::Node* parent);
    void uninitialise() { m_hostLayer = nullptr; }

    void increaseSpinCountAfterLastNotificationUpdate() { ++m_spinsSinceLastBadge; }
    bool needsToShowLeaderboardNotificationBadge() const { return m_spinThreshold < m_spinsSinceLastBadge; }
    void resetSpinCounters();

    // `creditsNeeded` is 0 for the leader.
    void playerNextRankLoaded(std::int64_t rank, std::int64_t nextRank, std::int64_t creditsNeeded);

private:
    static int getRandomSpinCountbeforeNextNotification();
    void showRandomNotification(std::int64_t rank, std::int64_t nextRank, std::int64_t creditsNeeded);
    void showUpdateRankNotification(std::int64_t rank);
    void showNextRankNotification(std::int64_t nextRank, std::int64_t creditsNeeded);

    engine::WeakRef<BadgeCorner> m_hostLayer;
    int m_spinsSinceLastBadge = 0;
    int m_spinThreshold = 0;
    // At the last look-up, in whichever level; 0 before the first.
    std::int64_t m_previousRank = 0;
};

} // namespace zx
