/*
 * Talks to the backend over REST and keeps what it has learnt about the player's own row. Each
 * request carries a tag; the reply or the error brings it back, and parseDataRetrievedSuccess or
 * onFailed uses it to find the waiting callback. Before the first post the player's row is looked
 * up, because m_objectId decides between updating that row and inserting a new one. A row posted
 * too early waits in m_rowAwaitingLookup. initialize has to come first, since look-ups and posts
 * need the player's id.
 */
#include "features/leaderboard/LeaderboardHandler.h"

#include "core/common/CommonModuleUtils.h"
#include "core/common/ResolutionSelector.h"
#include "core/localization/LocalizationHandler.h"
#include "engine/base/Clock.h"
#include "engine/files/FileSystem.h"
#include "engine/files/JsonValue.h"
#include "features/leaderboard/LeaderboardDialog.h"
#include "services/notifications/LocalNotificationHandler.h"

#include <fmt/core.h>

namespace zx {

using engine::invokeCopy;
using engine::invokeOnce;

namespace {

constexpr const char* kClassPath = "classes/Leaderboard";
constexpr std::int64_t kMaxRows = 1000;

// Each kind of request needs a tag of its own, as the tag is all that tells the replies apart.
constexpr const char* kGetPlayerData = "get_player_data";
constexpr const char* kGetTopN = "get_top_n";
constexpr const char* kGetPlayerRank = "get_player_rank";
constexpr const char* kPostPlayerData = "post_player_data";
constexpr const char* kPutPlayerData = "put_player_data";
constexpr const char* kDeletePlayerData = "delete_player_data";
constexpr const char* kLoadNotifications = "load_notifications";

} // namespace

LeaderboardHandler* LeaderboardHandler::getInstance() {
    return &engine::immortal<LeaderboardHandler>();
}

void LeaderboardHandler::initialize(std::string playerId) {
    const std::string root = "ModuleLeaderboardResources";
    engine::files().addSearchPath(root + "/" + ResolutionSelector::getResultionString());
    engine::files().addSearchPath(root);
    LocalizationHandler::setDefaultLanguage("en");
    LocalizationHandler::loadCurrentLanguageFile(root + "/localizations/", "localizable");

    LeaderboardHandler* handler = getInstance();
    // The id has to be set before the look-up, which fails at once without one.
    handler->m_currentPlayerId = std::move(playerId);
    handler->requestPlayerProgress();
    handler->loadNotifications();
}

void LeaderboardHandler::loadTopN(std::int64_t n, std::int64_t skip, LoadCallback callback) {
    // The new callback is stored before the one it replaces is told of its failure, and the
    // request goes out last. The other public requests follow the same order.
    invokeCopy(std::exchange(getInstance()->m_onLoad, std::move(callback)), Rows{}, false);
    getInstance()->requestTopN(n, skip);
}

void LeaderboardHandler::loadPlayerData(PlayerDataCallback callback) {
    invokeCopy(std::exchange(getInstance()->m_onPlayerData, std::move(callback)), nullptr, false);
    getInstance()->requestPlayerProgress();
}

void LeaderboardHandler::getPlayerRank(std::int64_t score, RankCallback callback) {
    invokeCopy(std::exchange(getInstance()->m_onRank, std::move(callback)), kNoRank);
    getInstance()->requestRankForScore(score);
}

void LeaderboardHandler::postProgress(sLeaderboardData row, ResultCallback callback) {
    LeaderboardHandler& handler = *getInstance();
    invokeCopy(std::exchange(handler.m_onPost, std::move(callback)), false);
    // The handler's own id replaces whatever the caller put in the row;
    // LeaderboardManager::makeRow, for one, leaves it unset.
    row.playerId = handler.m_currentPlayerId;
    if (handler.m_playerDataLoaded)
        return handler.postPlayerProgress(row);
    // Only one row is kept waiting. A newer post made before the look-up ends replaces it, so the
    // latest progress is what gets sent.
    handler.m_rowAwaitingLookup = std::move(row);
    handler.requestPlayerProgress();
}

void LeaderboardHandler::deleteProgress(ResultCallback callback) {
    invokeCopy(std::exchange(getInstance()->m_onDelete, std::move(callback)), false);
    getInstance()->deletePlayerProgress();
}

void LeaderboardHandler::requestPlayerProgress() {
    // Players without an id would all share one row.
    if (m_currentPlayerId.empty())
        return onFailed(kGetPlayerData);
    // A second look-up could say "no row" after the insert that the first one led to.
    if (std::exchange(m_lookupInFlight, true))
        return;
    // The filter is URL-encoded JSON. The id is turned into a JSON string first, which quotes it,
    // and then encoded: for the id ab1 the filter reads {"player_id": "ab1"}.
    ParseHandler::performGetRequest(fmt::format("{}?where=%7B%22player_id%22%3A+{}%7D", kClassPath,
                                                ParseHandler::percentEncode(engine::toJson(m_currentPlayerId))),
                                    kGetPlayerData, this);
}

void LeaderboardHandler::requestTopN(std::int64_t n, std::int64_t skip) {
    // Out-of-range requests are brought into range instead of refused: 0 asks for 1 row, 5000 for
    // 1000, and a negative skip becomes 0. The minus in the order puts the most coins first.
    const auto limit = std::clamp<std::int64_t>(n, 1, kMaxRows);
    ParseHandler::performGetRequest(
        fmt::format("{}?order=-coins&limit={}&skip={}", kClassPath, limit, std::max<std::int64_t>(skip, 0)), kGetTopN,
        this);
}

void LeaderboardHandler::requestRankForScore(std::int64_t score) {
    // The filter reads {"coins":{"$gt":score}}. A limit of 0 with count=1 asks for the number of
    // matches without the rows themselves.
    ParseHandler::performGetRequest(
        fmt::format("{}?where=%7B%22coins%22%3A%7B%22%24gt%22%3A{}%7D%7D&limit=0&count=1", kClassPath, score),
        kGetPlayerRank, this);
}

// A known object id means the row exists and is updated. Without one the row is inserted, and
// while an insert is under way no other is sent.
void LeaderboardHandler::postPlayerProgress(const sLeaderboardData& row) {
    if (!m_objectId.empty())
        ParseHandler::performPutRequest(ownRowPath(), row._getPostData(), kPutPlayerData, this);
    else if (!std::exchange(m_postInFlight, true))
        ParseHandler::performPostRequest(kClassPath, row._getPostData(), kPostPlayerData, this);
}

void LeaderboardHandler::deletePlayerProgress() {
    // Without an id the path would be that of the whole class.
    if (m_objectId.empty())
        return onFailed(kDeletePlayerData);
    ParseHandler::performDeleteRequest(ownRowPath(), kDeletePlayerData, this);
}

void LeaderboardHandler::loadNotifications() {
    ParseHandler::performGetRequest("classes/LocalNotifications?where=%7B%22module%22%3A%22Leaderboard%22%7D",
                                    kLoadNotifications, this);
}

std::string LeaderboardHandler::ownRowPath() const {
    return fmt::format("{}/{}", kClassPath, ParseHandler::percentEncode(m_objectId));
}

// A reply is accepted only if its tag matches and, for the three reading requests, its data has
// the expected type; otherwise it goes to onFailed under the same tag, so that the waiting
// callback still gets an answer. The rank is the count plus one: if 3 players have more coins, the
// rank is 4. Players with equal coins are not counted and so share a rank.
void LeaderboardHandler::parseDataRetrievedSuccess(const std::string& tag, const engine::Value& data) {
    const engine::Value& results = data["results"];
    if (tag == kGetPlayerData && results.isList())
        onPlayerDataLoaded(results.asList());
    else if (tag == kGetTopN && results.isList())
        onTopLoaded(results.asList());
    else if (tag == kGetPlayerRank && data["count"].isNumber())
        invokeOnce(m_onRank, std::int64_t{data["count"].asInt()} + 1);
    else if (tag == kPostPlayerData)
        onInserted(data);
    else if (tag == kPutPlayerData)
        invokeOnce(m_onPost, true);
    else if (tag == kDeletePlayerData)
        onDeleted();
    else if (tag == kLoadNotifications)
        onNotificationsLoaded(results.asList());
    else
        onFailed(tag);
}

// The error text is JSON whose "tag" names the failed request.
void LeaderboardHandler::parseDataRetrievedFailed(const std::string& errorText) {
    if (const auto error = engine::parseJsonValue(errorText))
        onFailed((*error)["tag"].asString());
}

// The object id and the flags are set before the waiting row is posted, because postPlayerProgress
// reads the id. No rows leaves the id empty, so that post becomes an insert.
void LeaderboardHandler::onPlayerDataLoaded(const engine::ValueList& rows) {
    const sLeaderboardData own = rows.empty() ? sLeaderboardData{} : sLeaderboardData::fromRow(rows.front());
    m_objectId = own.objectId;
    m_playerDataLoaded = true;
    m_lookupInFlight = false;
    if (const auto row = std::exchange(m_rowAwaitingLookup, std::nullopt))
        postPlayerProgress(*row);
    // The pointer leads to a local variable and is valid only during the call; a callback that
    // needs the row later has to copy it.
    invokeOnce(m_onPlayerData, rows.empty() ? nullptr : &own, true);
}

void LeaderboardHandler::onTopLoaded(const engine::ValueList& rows) {
    Rows top;
    std::ranges::transform(rows, std::back_inserter(top), sLeaderboardData::fromRow);
    // A stable sort keeps the order of the reply for rows that the comparison holds equal.
    std::ranges::stable_sort(top, &sLeaderboardData::hasBiggerScoreThen);
    invokeOnce(m_onLoad, top, true);
}

void LeaderboardHandler::onInserted(const engine::Value& reply) {
    m_postInFlight = false;
    // The new id is taken only from a reply that also has a creation time.
    if (!reply["createdAt"].asString().empty())
        m_objectId = reply["objectId"].asString();
    // Rather than insert a second row, the next post looks for the one whose id did not come.
    m_playerDataLoaded = !m_objectId.empty();
    invokeOnce(m_onPost, true);
}

void LeaderboardHandler::onDeleted() {
    m_objectId.clear();
    // The next post looks the row up again, finds none and inserts a new one.
    m_playerDataLoaded = false;
    invokeOnce(m_onDelete, true);
}

void LeaderboardHandler::onNotificationsLoaded(const engine::ValueList& rows) {
    // A new load replaces the old set. If two rows have the same id, the first one stays, as
    // emplace does not overwrite.
    m_notifications.clear();
    for (const engine::Value& row : rows) {
        const auto notification = sLocalNotificationData::fromRow(row);
        m_notifications.emplace(notification.id, notification);
    }
}

// Besides failed replies, this takes requests that were given up before sending, for want of a
// player id or an object id. A failed load of the notifications matches no branch and leaves the
// stored ones as they were.
void LeaderboardHandler::onFailed(std::string_view tag) {
    if (tag == kGetPlayerData) {
        m_lookupInFlight = false;
        // A row that waited for this look-up is dropped, and its post fails with it.
        if (std::exchange(m_rowAwaitingLookup, std::nullopt))
            invokeOnce(m_onPost, false);
        invokeOnce(m_onPlayerData, nullptr, false);
    } else if (tag == kGetTopN) {
        invokeOnce(m_onLoad, Rows{}, false);
    } else if (tag == kGetPlayerRank) {
        invokeOnce(m_onRank, kNoRank);
    } else if (tag == kPostPlayerData || tag == kPutPlayerData) {
        // An insert whose reply was lost may have made the row all the same, so the next post looks first.
        if (std::exchange(m_postInFlight, false))
            m_playerDataLoaded = false;
        invokeOnce(m_onPost, false);
    } else if (tag == kDeletePlayerData) {
        invokeOnce(m_onDelete, false);
    }
}

void LeaderboardHandler::scheduleNotifications(std::int64_t rank, int level, std::int64_t coins) {
    for (const auto& [id, notification] : getInstance()->m_notifications) {
        const std::vector<std::string>& texts = notification.texts;
        // The text is a copy, so the stored template keeps its placeholders for the next time.
        // With rank 7, "Rank __rank__" becomes "Rank 7".
        std::string text =
            texts.empty() ? "<NO TEXT SET>" : texts[engine::randomInt(0, static_cast<int>(texts.size()) - 1)];
        CommonModuleUtils::replace(text, "__rank__", std::to_string(rank));
        CommonModuleUtils::replace(text, "__level__", std::to_string(level));
        CommonModuleUtils::replace(text, "__coins__", std::to_string(coins));
        LocalNotificationHandler::registerLocalNotification(id, text, notification.intervalSeconds, true);
    }
}

LeaderboardDialog* LeaderboardHandler::showLeaderboardPopup(engine::Node* parent, unsigned rowCount,
                                                            PopupResultCallback onResult,
                                                            std::function<void()> onClose) {
    // Creating the dialog already starts the loading. The caller gets it back while it may still
    // be hidden, and can use it to cancel.
    LeaderboardDialog* dialog = LeaderboardDialog::create(rowCount, std::move(onResult), std::move(onClose));
    parent->addChild(dialog);
    return dialog;
}

} // namespace zx
