/*
 * Turns backend rows into leaderboard and reminder data, and a player's data back into the JSON
 * that is sent. Reading copies each member out of the parsed row, cleaning up counts and platforms
 * on the way. Writing builds the text directly and dates it with the current time, not with the
 * stored gameDateLast. The comparison puts two players in order.
 */
#include "features/leaderboard/LeaderboardData.h"

#include "core/localization/LocalizationHandler.h"
#include "engine/base/Clock.h"
#include "engine/files/JsonValue.h"

#include <algorithm>
#include <fmt/chrono.h>
#include <tuple>

namespace zx {
namespace {

std::uint32_t asCount(const engine::Value& value) {
    // Negative numbers become 0, as the cast alone would turn -1 into 4294967295.
    return static_cast<std::uint32_t>(std::max(value.asInt(), 0));
}

std::string jsonList(const std::vector<std::string>& texts) {
    return engine::toJson(engine::ValueList(texts.begin(), texts.end()));
}

} // namespace

sLeaderboardData sLeaderboardData::fromRow(const engine::Value& row) {
    sLeaderboardData data{.coins = row["coins"].asInt64(),
                          .stars = asCount(row["stars"]),
                          .gems = row["gems"].asInt64(),
                          .spinsTotal = asCount(row["spins_total"]),
                          .sessionsTotal = asCount(row["sessions_total"]),
                          .playerId = row["player_id"].asString(),
                          .objectId = row["objectId"].asString(),
                          .gameDateLast = row["game_date_last"]["iso"].asString(),
                          .fbId = row["fb_id"].asString()};
    for (const engine::Value& purchase : row["purchases"].asList())
        data.purchases.push_back(purchase.asString());
    // A platform is kept once, at its first place in the list, whereas repeated purchases all
    // stay.
    for (const engine::Value& platform : row["platforms"].asList())
        if (std::ranges::find(data.platforms, platform.asString()) == data.platforms.end())
            data.platforms.push_back(platform.asString());
    return data;
}

// Written by hand: a Value would sort the members, and hold a large balance as a real.
std::string sLeaderboardData::_getPostData() const {
    // Doubled braces stand for single ones in the output. The ids and lists get their quotes from
    // toJson, so their placeholders have none. The milliseconds are fixed because the clock counts
    // whole seconds.
    return fmt::format(R"({{"player_id":{},"fb_id":{},"coins":{},"stars":{},"gems":{},"sessions_total":{},)"
                       R"("spins_total":{},"purchases":{},"platforms":{},)"
                       R"("game_date_last":{{"__type":"Date","iso":"{:%Y-%m-%dT%H:%M:%S}.000Z"}}}})",
                       engine::toJson(playerId), engine::toJson(fbId), coins, stars, gems, sessionsTotal, spinsTotal,
                       jsonList(purchases), jsonList(platforms),
                       fmt::gmtime(static_cast<std::time_t>(engine::epochSeconds())));
}

bool sLeaderboardData::hasBiggerScoreThen(const sLeaderboardData& other) const {
    // Tuples compare member by member, so stars matter only when the coins are equal. The dates
    // compare as text, which follows time as long as they share one ISO 8601 format. Two equal
    // rows give false both ways.
    return std::tie(coins, stars, sessionsTotal, gameDateLast) >
           std::tie(other.coins, other.stars, other.sessionsTotal, other.gameDateLast);
}

sLocalNotificationData sLocalNotificationData::fromRow(const engine::Value& row) {
    sLocalNotificationData data{.id = row["objectId"].asString(),
                                .intervalSeconds = asCount(row["interval_seconds"]),
                                .module = row["module"].asString()};
    // The row holds keys, not texts. They are looked up now, so the texts stay in the language
    // that is current at this moment.
    for (const engine::Value& key : row["texts"].asList())
        data.texts.push_back(localized("LEADERBOARD/NOTIFICATIONS/" + key.asString()));
    return data;
}

} // namespace zx
