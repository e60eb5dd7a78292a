#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Value;
}

namespace zx {

// In place of a rank that could not be learned.
inline constexpr std::int64_t kNoRank = -1;

// One player's row on the leaderboard.
struct sLeaderboardData {
    // Members that the backend's row lacks stay empty.
    static sLeaderboardData fromRow(const engine::Value& row);
    // What the backend is sent, dated now.
    std::string _getPostData() const;

    // By coins, then stars, then sessions; of equals, the one written last is ahead.
    bool hasBiggerScoreThen(const sLeaderboardData& other) const;

    std::int64_t coins = 0;
    std::uint32_t stars = 0;
    std::int64_t gems = 0;
    std::uint32_t spinsTotal = 0;
    std::uint32_t sessionsTotal = 0;
    std::vector<std::string> purchases;
    std::vector<std::string> platforms;
    // Also the name that is shown.
    std::string playerId;
    std::string objectId;
    // ISO 8601, in UTC.
    std::string gameDateLast;
    std::string fbId;
};

// A repeating reminder of the player's standing. Its texts are localized, and may hold "__rank__", "__level__" and
// "__coins__".
struct sLocalNotificationData {
    static sLocalNotificationData fromRow(const engine::Value& row);

    std::string id;
    std::vector<std::string> texts;
    std::uint32_t intervalSeconds = 0;
    std::string module;
};

} // namespace zx
