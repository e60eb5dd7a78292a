/*
 * Shows the player badges about their rank, spaced out by a random number of spins. The manager
 * counts spins against a threshold, and its owner asks whether a badge is due, looks up the rank
 * and passes it to playerNextRankLoaded. That picks one of two kinds of badge and adds a layer for
 * it to the corner. Counting and showing are separate: showing a badge does not reset the
 * counters.
 */
#include "features/leaderboard/LeaderboardBadges.h"

#include "core/common/CornerLayer.h"
#include "core/common/TextUtils.h"
#include "core/common/Ui.h"
#include "core/localization/LocalizationHandler.h"
#include "engine/base/Clock.h"

namespace zx {
namespace {

constexpr int kFewestSpinsBetweenBadges = 5;
constexpr int kMostSpinsBetweenBadges = 10;

} // namespace

LeaderboardNotificationBadgeLayer::LeaderboardNotificationBadgeLayer() {
    initWithFile("LeaderBoardLayoutLayer.csb");
}

// One name picks both the timeline section and the container under topLeftCorner, so the two must
// match in the layout file.
engine::Node* LeaderboardNotificationBadgeLayer::show(std::string_view name) {
    timeline()->play(name);
    return layout()->require("topLeftCorner")->require(name);
}

void LeaderboardNotificationBadgeLayer::showRankUpdatNotification(std::int64_t rank, bool rankWentUp) {
    engine::Node* badge = show(rankWentUp ? "RankIncreaseNotification" : "RankDecreaseNotification");
    ui::setText(badge, "txtRank", localized("LEADERBOARD_NOTIFICATION_RANK_TXT") + std::to_string(rank));
}

void LeaderboardNotificationBadgeLayer::showNextRankNotification(std::int64_t nextRank, std::int64_t creditsNeeded) {
    engine::Node* badge = show("NextRankNotification");
    ui::setText(badge, "txtNextRank", localized("LEADERBOARD_NOTIFICATION_NEXT_RANK_TXT") + std::to_string(nextRank));
    ui::setText(badge, "txtCreditAmount", TextUtils::formatWithCommas(creditsNeeded));
    ui::setText(badge, "txtNeeded", localized("LEADERBOARD_NOTIFICATION_CREDIT_NEEDED_TXT"));
}

void LeaderboardNotificationBadgeManager::initialise(engine::Node* parent) {
    m_hostLayer = parent->add<BadgeCorner>();
    resetSpinCounters();
}

void LeaderboardNotificationBadgeManager::resetSpinCounters() {
    m_spinsSinceLastBadge = 0;
    // A badge is due once the count exceeds this, so a threshold of 5 is passed on the sixth spin.
    m_spinThreshold = getRandomSpinCountbeforeNextNotification();
}

int LeaderboardNotificationBadgeManager::getRandomSpinCountbeforeNextNotification() {
    return engine::randomInt(kFewestSpinsBetweenBadges, kMostSpinsBetweenBadges);
}

void LeaderboardNotificationBadgeManager::playerNextRankLoaded(std::int64_t rank, std::int64_t nextRank,
                                                               std::int64_t creditsNeeded) {
    if (m_hostLayer && !m_hostLayer->isBadgeShowing())
        showRandomNotification(rank, nextRank, creditsNeeded);
    // Kept even when no badge was shown, so the next comparison is with the last look-up, not the
    // last badge. It must follow the call above, which still needs the old rank.
    m_previousRank = rank;
}

void LeaderboardNotificationBadgeManager::showRandomNotification(std::int64_t rank, std::int64_t nextRank,
                                                                 std::int64_t creditsNeeded) {
    const bool hasMoved = m_previousRank != 0 && rank != m_previousRank;
    const bool hasNextRank = creditsNeeded != 0;
    // When both badges would fit, a coin toss decides. When neither does, as for a leader at the
    // first look-up, nothing is shown.
    if (hasMoved && (!hasNextRank || engine::randomInt(0, 1) == 1))
        showUpdateRankNotification(rank);
    else if (hasNextRank)
        showNextRankNotification(nextRank, creditsNeeded);
}

void LeaderboardNotificationBadgeManager::showUpdateRankNotification(std::int64_t rank) {
    // A smaller number is a better rank: going from 12 to 9 is a rise.
    m_hostLayer->add<LeaderboardNotificationBadgeLayer>()->showRankUpdatNotification(rank, rank < m_previousRank);
}

void LeaderboardNotificationBadgeManager::showNextRankNotification(std::int64_t nextRank, std::int64_t creditsNeeded) {
    m_hostLayer->add<LeaderboardNotificationBadgeLayer>()->showNextRankNotification(nextRank, creditsNeeded);
}

} // namespace zx
