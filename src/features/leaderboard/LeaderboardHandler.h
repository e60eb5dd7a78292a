#pragma once

#include "core/config/ParseHandler.h"
#include "features/leaderboard/LeaderboardData.h"

#include <optional>

namespace engine {
class Node;
}

namespace zx {

class LeaderboardDialog;

// The client of the backend's "Leaderboard" class, in which each player owns one row.
// One callback waits for each kind of request. It is called once: with the next reply of that kind, or with a failure
// when a later request takes its place.
class LeaderboardHandler final : private iParseHandler {
public:
    using Rows = std::vector<sLeaderboardData>;
    using LoadCallback = std::function<void(const Rows& rows, bool success)>;
    // A player who has no row yet is a success with null.
    using PlayerDataCallback = std::function<void(const sLeaderboardData* row, bool success)>;
    using RankCallback = std::function<void(std::int64_t rank)>;
    using ResultCallback = std::function<void(bool success)>;
    using PopupResultCallback = std::function<void(bool success, const std::string& errorText)>;

    static LeaderboardHandler* getInstance();

    // Looks the player's row up, and fetches the reminders.
    static void initialize(std::string playerId);
    static const std::string& getCurrentPlayerId() { return getInstance()->m_currentPlayerId; }

    // Reading
    // The best first; from 1 to 1,000 rows.
    static void loadTopN(std::int64_t n, std::int64_t skip, LoadCallback callback);
    static void loadPlayerData(PlayerDataCallback callback);
    // One more than the number of players with more coins; kNoRank on failure.
    static void getPlayerRank(std::int64_t score, RankCallback callback);

    // After these, a late reply reaches nobody.
    static void invalidateLeaderboardLoadCallback() { getInstance()->m_onLoad = nullptr; }
    static void invalidatePlayerDataLoadCallback() { getInstance()->m_onPlayerData = nullptr; }
    static void invalidatePlayerRankCallback() { getInstance()->m_onRank = nullptr; }

    // Writing the player's own row
    static void postProgress(sLeaderboardData row, ResultCallback callback);
    static void deleteProgress(ResultCallback callback);

    static void scheduleNotifications(std::int64_t rank, int level, std::int64_t coins);
    static LeaderboardDialog* showLeaderboardPopup(engine::Node* parent, unsigned rowCount,
                                                   PopupResultCallback onResult, std::function<void()> onClose);

private:
    void requestPlayerProgress();
    void requestTopN(std::int64_t n, std::int64_t skip);
    void requestRankForScore(std::int64_t score);
    void postPlayerProgress(const sLeaderboardData& row);
    void deletePlayerProgress();
    void loadNotifications();
    std::string ownRowPath() const;

    void parseDataRetrievedSuccess(const std::string& tag, const engine::Value& data) override;
    void parseDataRetrievedFailed(const std::string& errorText) override;
    void onPlayerDataLoaded(const engine::ValueList& rows);
    void onTopLoaded(const engine::ValueList& rows);
    void onInserted(const engine::Value& reply);
    void onDeleted();
    void onNotificationsLoaded(const engine::ValueList& rows);
    void onFailed(std::string_view tag);

    std::string m_currentPlayerId;
    // The backend's id of the player's row; empty while there is none.
    std::string m_objectId;
    bool m_playerDataLoaded = false;
    bool m_lookupInFlight = false;
    // An insert is under way, and a second would give the player two rows.
    bool m_postInFlight = false;
    // It waits to learn whether it is an insert or an update.
    std::optional<sLeaderboardData> m_rowAwaitingLookup;
    std::map<std::string, sLocalNotificationData> m_notifications;

    LoadCallback m_onLoad;
    PlayerDataCallback m_onPlayerData;
    RankCallback m_onRank;
    ResultCallback m_onPost;
    ResultCallback m_onDelete;
};

} // namespace zx
