/*
 * Posts a player's progress to the backend's table and checks the rows, ranks, reminders, dialog
 * and badges that come of it. Requests are answered during step(), so calls made without a step
 * between them overlap. setRivals() fills the table with players of known coins, from which the
 * expected ranks can be counted. Some tests call the handler directly, others go through the
 * manager, which adds the player's own data and the counting of sessions.
 */
#include "core/common/AppEvents.h"
#include "core/common/CornerLayer.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "features/leaderboard/LeaderboardDialog.h"
#include "features/leaderboard/LeaderboardManager.h"
#include "services/notifications/LocalNotificationHandler.h"
#include "slotengine/player/GameSettingsManager.h"
#include "slotengine/player/PlayerProgressManager.h"
#include "support/ModuleTest.h"

#include <fmt/core.h>

namespace zx {
namespace {

using testing::ElementsAre;
using Handler = LeaderboardHandler;

class Leaderboard : public testing_support::ModuleTest {
protected:
    // Each test begins with an empty table, so the rows it finds are its own.
    Leaderboard() { setRows("Leaderboard", "[]"); }

    static void start(std::string playerId = "me") {
        Handler::initialize(std::move(playerId));
        step();
    }
    void setRivals(int count) {
        engine::ValueList rows;
        // The highest number is the richest: with 30 rivals, number 30 leads with 30,000 coins.
        for (int i = 1; i <= count; ++i)
            rows.emplace_back(engine::ValueMap{{"player_id", fmt::format("rival number {}", i)}, {"coins", i * 1000}});
        backend().setRows("Leaderboard", rows);
    }
    Handler::ResultCallback record() {
        return [this](bool success) { m_results.push_back(success); };
    }
    static std::string textAt(std::string_view path) { return scene().require<engine::Label>(path)->text(); }

    // The player is built from the settings and the manager from the player, so the order of these
    // members matters.
    GameSettingsManager m_settings{"data/GameSettings.json"};
    PlayerProgressManager m_player{m_settings, nullptr, false};
    LeaderboardManager m_manager{m_player};
    std::vector<bool> m_results;
};

TEST_F(Leaderboard, APlayerKeepsOneRowWhateverTheirIdAndHoweverPostsOverlap) {
    setRivals(1);
    // Holds quotes, braces, an ampersand, a backslash and a letter outside ASCII. Put into a query
    // unescaped, it would ask for any row with coins above 0 and so find the rival's.
    const std::string id = R"(a","coins":{"$gt":0}}&x=\ é)";
    Handler::initialize(id);
    for (int coins = 1; coins <= 4; ++coins) {
        Handler::postProgress({.coins = coins}, {});
        // Posted while the first is still on its way, when the player may not have a row yet. Both
        // must end up in a single one.
        Handler::postProgress({.coins = coins}, {});
        step();
    }
    // As after a restart, the existing row has to be found again and updated, not added anew.
    Handler::initialize(id);
    Handler::postProgress({.coins = 999'999'999'999, .stars = 3, .purchases = {"x"}, .platforms = {"y"}}, record());
    step();

    EXPECT_THAT(m_results, ElementsAre(true));
    const engine::ValueList rows = backend().rows("Leaderboard");
    ASSERT_EQ(rows.size(), 2u);
    // The rival's row is untouched, so the player's id matched no row but their own.
    EXPECT_EQ(rows[0]["coins"].asInt(), 1000);
    EXPECT_EQ(rows[1]["player_id"].asString(), id);
    EXPECT_THAT(backend().requests("PUT").back().body,
                testing::EndsWith(R"(,"fb_id":"","coins":999999999999,"stars":3,"gems":0,"sessions_total":0,)"
                                  R"("spins_total":0,"purchases":["x"],"platforms":["y"],)"
                                  R"("game_date_last":{"__type":"Date","iso":"2027-01-13T12:00:00.000Z"}})"));
}

TEST_F(Leaderboard, WithoutAnIdOrARowNothingIsSent) {
    start("");
    Handler::postProgress({}, record());
    Handler::deleteProgress(record());
    // Both callbacks have run without a step, so the refusal comes within the call.
    EXPECT_THAT(m_results, ElementsAre(false, false));
    EXPECT_TRUE(backend().requests("classes/Leaderboard").empty());
}

TEST_F(Leaderboard, TiesGoByStarsThenSessionsThenTheLaterDate) {
    // The rows stand in the reverse of the expected order, so a missing sort would show. Behind
    // "a" with the most coins, "b" leads by stars, "c" by sessions, and "d" by a later date than
    // "e".
    setRows("Leaderboard", R"([
        {"player_id": "e", "coins": 5, "game_date_last": {"iso": "2026"}},
        {"player_id": "d", "coins": 5, "game_date_last": {"iso": "2027"}},
        {"player_id": "c", "coins": 5, "sessions_total": 1},
        {"player_id": "b", "coins": 5, "stars": 1},
        {"player_id": "a", "coins": 5000000000}])");
    std::string order;
    Handler::loadTopN(5000, -5, [&](const Handler::Rows& rows, bool) {
        for (const sLeaderboardData& row : rows)
            order += row.playerId;
    });
    step();
    EXPECT_EQ(order, "abcde");
    // The count of 5000 is cut to 1000 and the offset of -5 raised to 0, which leaves one request.
    EXPECT_EQ(backend().requests("limit=1000&skip=0").size(), 1u);
}

TEST_F(Leaderboard, EveryCallerIsAnsweredOnce) {
    start();
    m_manager.postLeaderboardPlayerData(record());
    // Overlaps with its neighbours and has no callback, so two answers are due for three posts.
    m_manager.postLeaderboardPlayerData();
    m_manager.postLeaderboardPlayerData(record());
    step(2);
    EXPECT_THAT(m_results, ElementsAre(true, true));

    std::vector<std::int64_t> ranks;
    const auto recordRank = [&](std::int64_t rank) { ranks.push_back(rank); };
    Handler::getPlayerRank(0, recordRank);
    // Of two overlapping queries one is answered with kNoRank and the other with the rank, so
    // neither caller waits in vain. The table holds one row, which stands above a query for 0,
    // hence rank 2.
    Handler::getPlayerRank(0, recordRank);
    step(2);
    backend().setFault(backend::Fault::Fail);
    Handler::getPlayerRank(0, recordRank);
    step();
    backend().clearFaults();
    // An empty callback is allowed. It adds nothing to the list, so three ranks are expected from
    // four queries.
    Handler::getPlayerRank(0, {});
    step();
    EXPECT_THAT(ranks, ElementsAre(kNoRank, 2, kNoRank));
}

TEST_F(Leaderboard, SessionsAreCountedAndRemindOfTheRank) {
    // More rows than the 1000 that one request asks for at most, so the rank cannot depend on
    // loading the whole table.
    setRivals(2600);
    start();
    const std::uint32_t sessions = m_player.getTotalSessions();
    m_manager.onEnterForeground();
    // A second foreground without a background between them belongs to the same session.
    m_manager.onEnterForeground();
    step(2);
    EXPECT_EQ(m_player.getTotalSessions(), sessions + 1);
    ASSERT_EQ(LocalNotificationHandler::getQueue().size(), 2u);
    for (const LocalNotificationModel& reminder : LocalNotificationHandler::getQueue())
        EXPECT_THAT(reminder.bodyText, testing::HasSubstr(" 101"));

    // Leaving the game for a purchase does not end the session, so the return is not counted. Once
    // the flag is cleared, the next foreground counts again.
    engine::dispatch(kInAppPurchaseTaskStarted);
    m_manager.onEnterBackground();
    m_manager.onEnterForeground();
    EXPECT_EQ(m_player.getTotalSessions(), sessions + 1);
    m_manager.setManagedBackgroundTask(false);
    m_manager.onEnterForeground();
    EXPECT_EQ(m_player.getTotalSessions(), sessions + 2);
}

TEST_F(Leaderboard, TheDialogCountsTheRankOfAPlayerBelowTheList) {
    setRivals(30);
    start();
    Handler::postProgress({.coins = 4500}, {});
    step();
    Handler::showLeaderboardPopup(&scene(), 20, {}, {});
    step(3);
    // A long name keeps its first 11 characters, followed by three dots.
    EXPECT_EQ(textAt("rank1/lblPlayerName"), "rival numbe...");
    // The list runs down from 30,000, so its twentieth row has 30,000 - 19 * 1000 = 11,000. Rivals
    // 5 to 30 are above 4500 coins, which are 26 players and make the own rank 27.
    EXPECT_EQ(textAt("rank20/lblPlayerCoins"), "11,000");
    EXPECT_EQ(textAt("ownRow/lblPlayerRank"), "27");

    scene().require<engine::ScrollView>("scrlLeaderboard")->jumpToPercent(100);
    EXPECT_EQ(scene().require<engine::Slider>("sldLeaderboard")->percent(), 100);
}

TEST_F(Leaderboard, BadgesTellOfTheRankButWaitTheirTurn) {
    start();
    LeaderboardNotificationBadgeManager badges;
    badges.initialise(&scene());
    const auto shownBadge = [&](std::int64_t rank, std::int64_t creditsNeeded) -> std::string {
        // Gives the previous badge time to leave, or it would be taken for the new one.
        wait(4);
        badges.playerNextRankLoaded(rank, rank - 1, creditsNeeded);
        if (const engine::Node* corner = scene().find("topLeftCorner"))
            for (const engine::Node* badge : corner->children())
                if (badge->isVisible())
                    return badge->name();
        // Empty both when there is no corner layer and when none of its badges is visible.
        return "";
    };
    EXPECT_EQ(shownBadge(12, 3400), "NextRankNotification");
    // Two labels joined: "RANK 11", the rank above 12, and "3,400", the credits still needed.
    EXPECT_EQ(textAt("txtNextRank") + textAt("txtCreditAmount"), "RANK 113,400");
    EXPECT_EQ(shownBadge(1, 0), "RankIncreaseNotification");
    // The rank has not changed and there is none above it, so no badge is due.
    EXPECT_EQ(shownBadge(1, 0), "");
    // Tells the manager that another badge is showing, so its own are held back, even for a drop
    // in rank.
    engine::dispatch(kNotificationBadge, true);
    EXPECT_EQ(shownBadge(2, 0), "");

    // That badge was never seen to go: the level was left.
    badges.uninitialise();
    badges.initialise(&scene());
    // Starting again lifts the hold, and the drop to rank 3 is announced.
    EXPECT_EQ(shownBadge(3, 0), "RankDecreaseNotification");
}

} // namespace
} // namespace zx
