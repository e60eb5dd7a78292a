/*
 * Checks which rows the level catalogue accepts, how it orders them, and when a level unlocks,
 * opens or sends a reminder. Most tests write rows through the fixture's start() and compare the
 * names in lobby order. Those about bad rows write the catalogue's file themselves and refresh,
 * then compare the errors told as well. The tests of waiting days move the clock and dispatch the
 * unlock notification, because the count of days is kept in the settings between visits.
 */
#include "CatalogueFixture.h"
#include "engine/files/Settings.h"
#include "services/notifications/LocalNotificationHandler.h"

namespace zx {
namespace {

using enum LevelUnlockStatus;

class CatalogueTest : public CatalogueFixture {
protected:
    // Follows the lobby's order, not the order of ids, with a space after each name. A level
    // without a name shows its id, as the "2 " below.
    static std::string activeNames() {
        std::string names;
        for (int index = 0; index < Catalogue::getActiveLevelCount(); ++index)
            names += Catalogue::getLevelName(Catalogue::getLevelIdForIndex(index)) + " ";
        return names;
    }

    // The callbacks that opening a level makes.
    static std::string open(int id, int stars, bool hearsLocks) {
        // The callbacks write to this local, so they must run before the function returns. The
        // result then holds them in the order they came.
        std::string calls;
        const Catalogue::LockedCallback onLocked = [&](int, LevelUnlockStatus) { calls += "locked"; };
        Catalogue::openAndStartLevel(id, stars, hearsLocks ? onLocked : nullptr, nullptr,
                                     [&](int, bool success, bool) { calls += success ? "ready" : "failed"; });
        return calls;
    }

    // The one line that tells the rows left out, holding each of the parts.
    static testing::Matcher<std::string> leftOutLine(const std::vector<const char*>& parts) {
        std::vector<testing::Matcher<std::string>> all{testing::StartsWith("Levels: ")};
        for (const char* part : parts)
            all.emplace_back(testing::HasSubstr(part));
        return testing::AllOfArray(all);
    }
};

TEST_F(CatalogueTest, PicksOneRowForEachLevelAndSortsThem) {
    // Level 0 takes its Android row over the general one, though that comes first, and its index 9
    // puts it last. Level 1 takes its Amazon row. "android" in small letters matches no platform,
    // so level 2 keeps the row without a name. Level 3 wants a newer version and is not counted.
    start(R"([{"level": 0, "level_index": 9, "platform": "all", "LevelName": "general"},
              {"level": 0, "level_index": 9, "platform": "Android", "LevelName": "ours"},
              {"level": 1, "platform": "Amazon", "LevelName": "first"},
              {"level": 1, "platform": "all", "LevelName": "second"},
              {"level": 2, "platform": "all"},
              {"level": 2, "platform": "android", "LevelName": "misspelt"},
              {"level": 3, "MinRequiredEngineVersion": "9.0.0"}])");
    EXPECT_EQ(activeNames(), "first 2 ours ");
    EXPECT_EQ(Catalogue::getTotalLevelCount(), 3);
}

TEST_F(CatalogueTest, WithoutAUsableRowTheShippedLevelsStandIn) {
    startAsShipped();
    const std::string shipped = activeNames();
    // An empty leftOut means that no line about left out rows is expected, just the error that
    // names the file. A row for a newer version is passed over without a word: the second case
    // tells of row 1 alone.
    const struct {
        const char* rows;
        std::vector<const char*> leftOut;
    } cases[] = {
        {R"([{}])", {}},
        {R"([{"level": 0, "MinRequiredEngineVersion": "9.0.0"}, "row"])",
         {"1 row is left out: row 1 is not a dictionary"}},
        {R"([{"MinRequiredEngineVersion": "1.0"}])", {"row 0 has no \"level\""}},
        {R"([{"level": null, "level_index": null, "LevelName": null, "platform": null, "isResourceLocal": null,
              "UnlockStars": null, "bundle_version": null, "MinRequiredEngineVersion": "1.0"}])",
         {"row 0 has"}},
        {R"([{"level": -5, "MinRequiredEngineVersion": "1.0"}])", {"row 0 has the \"level\" -5, which is no level id"}},
        {R"([{"level": 2147483647, "MinRequiredEngineVersion": "1.0"}])",
         {"row 0 has level 2147483647, and no row has level 0"}},
    };
    for (const auto& [rows, leftOut] : cases) {
        SCOPED_TRACE(rows);
        // Written here and not through start(), which would give each row a version and so hide
        // the cases that lack one.
        engine::writePropertyList(dataFolder() + "ModuleLevelConfig/LevelsConfig.plist",
                                  engine::ValueMap{{"results", json(rows)}});
        Catalogue::refreshLevelConfig();
        EXPECT_EQ(activeNames(), shipped);
        std::vector<testing::Matcher<std::string>> errors;
        // The order matters: the line about the rows comes first, then the one that the file gave
        // no level.
        if (!leftOut.empty())
            errors.push_back(leftOutLine(leftOut));
        errors.emplace_back(testing::HasSubstr("LevelsConfig.plist"));
        EXPECT_THAT(takeErrors(), testing::ElementsAreArray(errors));
    }
    // The loop compares with whatever the first start gave. This makes sure that those were the
    // shipped names and not an empty list.
    EXPECT_EQ(shipped, "Fruit Parade Midnight Sevens Desert Tomb Coral Deep Star Forge Coming Soon ");
}

// Each row names a level once, by a whole number; the ids run from 0 without a gap.
TEST_F(CatalogueTest, LeavesOutTheRowsThatNameNoLevelTheLobbyCanShow) {
    // 0.0 is a whole number and counts as level 0. 4294967296 is 2 to the power of 32, which cut
    // to 32 bits would turn into 0, so it must be refused before it is narrowed. With levels 0, 3,
    // 1 and 4 the ids break off after 1, so both 3 and 4 go, and each is told with the missing 2.
    // A row for another platform is no error.
    const struct {
        const char* rows;
        const char* names;
        std::vector<const char*> leftOut;
    } cases[] = {
        {R"([{"level": 1, "LevelName": "b"}, {"level": 0.0, "LevelName": "a"}])", "a b ", {}},
        {R"([{"level": 0, "platform": "all"}, {"level": 0, "platform": "Android", "LevelName": "b"},
             {"level": 0, "platform": "iOS"}])",
         "b ",
         {}},
        {R"([{"level": 0, "LevelName": "a"}, {"level": 0, "LevelName": "b"}])", "a ", {"row 1 repeats level 0"}},
        {R"([{"level": 0, "LevelName": "a"}, {"level": 1.5}, {"level": "1"}, {"level": true}, {"level": -1},
             {"level": 1e300}, {"level": 4294967296}])",
         "a ",
         {"6 rows are left out: row 1 has the \"level\" 1.5", "; row 2 has", "; row 3 has", "; and 3 more"}},
        {R"([{"level": 0, "LevelName": "a"}, {"level": 3}, {"level": 1, "LevelName": "b"}, {"level": 4}])",
         "a b ",
         {"2 rows are left out: row 1 has level 3, and no row has level 2; row 3 has level 4"}},
    };
    for (const auto& [rows, names, leftOut] : cases) {
        SCOPED_TRACE(rows);
        start(rows);
        EXPECT_EQ(activeNames(), names);
        // A row that was left out must not be counted either.
        EXPECT_EQ(Catalogue::getTotalLevelCount(), Catalogue::getActiveLevelCount());
        std::vector<testing::Matcher<std::string>> errors;
        if (!leftOut.empty())
            errors.push_back(leftOutLine(leftOut));
        EXPECT_THAT(takeErrors(), testing::ElementsAreArray(errors));
    }
}

TEST_F(CatalogueTest, ManyBadRowsAreToldInOneLineEachTimeTheyAreRead) {
    start(R"([{"level": 0, "LevelName": "a"}])");
    // This file does not go through start(), so the good row needs its version written out.
    std::string rows = R"([{"level": 0, "LevelName": "a", "MinRequiredEngineVersion": "1.0"})";
    for (int row = 0; row < 20'000; ++row)
        rows += ", 0";
    engine::writePropertyList(dataFolder() + "ModuleLevelConfig/LevelsConfig.plist",
                              engine::ValueMap{{"results", json(rows + "]")}});
    // The zeros are rows 1 to 20000. Three are told one by one, which leaves 20000 - 3 = 19997 for
    // the end of the line.
    const std::vector<std::string> once{"Levels: 20000 rows are left out: row 1 is not a dictionary; row 2 is not a "
                                        "dictionary; row 3 is not a dictionary; and 19997 more"};
    // The second read must tell the same single line: nothing is added up from the first, and
    // nothing is kept quiet because it was told before.
    for (int read = 0; read < 2; ++read) {
        Catalogue::refreshLevelConfig();
        EXPECT_EQ(activeNames(), "a ");
        EXPECT_EQ(takeErrors(), once);
    }
}

TEST_F(CatalogueTest, AFetchedCatalogueWaitsForTheRefreshAndAnEmptyOneIsIgnored) {
    start(R"([{"level": 0, "LevelName": "old"}])");
    // This changes the backend alone. The download brings the new name, but the running catalogue
    // keeps the old one until it is refreshed.
    backend().setField("Levels", "LevelName", "new");
    Catalogue::downloadNewConfiguration();
    step();
    EXPECT_EQ(activeNames(), "old ");

    // The refresh after the empty reply shows "new", which came with the download before it: the
    // empty one has not replaced it.
    setRows("Levels", "[]");
    Catalogue::downloadNewConfiguration();
    step();
    Catalogue::refreshLevelConfig();
    EXPECT_EQ(activeNames(), "new ");
}

TEST_F(CatalogueTest, ALevelIsReleasedDaysAfterTheInstallation) {
    // One day after the installation a level that waits three days has two left, which is the
    // delay of the queued notification.
    advanceClock(kSecondsPerDay);
    start(R"([{"level": 0, "DaysPostInstall": 3, "UnlockStars": 1}])");
    EXPECT_EQ(activeNames(), "");
    EXPECT_EQ(Catalogue::getLevelUnlockStatus(0, 0), NotYetReleased);
    ASSERT_EQ(LocalNotificationHandler::getQueue().size(), 1u);
    EXPECT_EQ(LocalNotificationHandler::getQueue()[0].delay, 2 * kSecondsPerDay);

    advanceClock(2 * kSecondsPerDay);
    Catalogue::refreshLevelConfig();
    EXPECT_EQ(activeNames(), "0 ");
    // Its days are over, but it wants one star and the player has none, so the next lock shows.
    EXPECT_EQ(Catalogue::getLevelUnlockStatus(0, 0), NeedsStarLevel);
}

TEST_F(CatalogueTest, AClockSetBeforeTheInstallationLocksNoOrdinaryLevel) {
    // The days since the installation are now negative. A level that asks for no wait must not be
    // held back by that.
    advanceClock(-kSecondsPerDay);
    startAsShipped();
    EXPECT_EQ(Catalogue::getLevelUnlockStatus(0, 0), Unlocked);
}

TEST_F(CatalogueTest, OpensOnlyALevelThatHasFiles) {
    // Level 0 has its files in the app and wants 3 stars. Level 1 has neither local files nor a
    // link, so it cannot open.
    start(R"([{"level": 0, "isResourceLocal": true, "UnlockStars": 3}, {"level": 1}])");
    EXPECT_EQ(open(0, 2, true), "locked");
    EXPECT_EQ(open(0, 3, true), "ready");
    // Without a callback for locks the missing star is not asked about, and the level opens.
    EXPECT_EQ(open(0, 2, false), "ready");
    EXPECT_EQ(open(1, 0, true), "failed") << "coming soon";
    EXPECT_EQ(open(7, 0, false), "failed") << "no row";
    EXPECT_EQ(Catalogue::getTotalLevelCount(), 2);
}

TEST_F(CatalogueTest, CountsTheDaysOfAStreak) {
    // The first day counts as one of the three. A streak away for 1, 0 and 1 days reaches days 2,
    // 2 and 3, so none remain. Away for 1 and then 2 it misses a day and starts again at day 1, so
    // two remain. Without the streak each day of a visit counts, however far apart: 4, 0 and 4
    // make three. A clock turned back gives no extra day.
    const struct {
        bool consecutive;
        std::vector<int> daysAway;
        int remaining;
    } cases[] = {
        {true, {0, 0}, 2},  {true, {1, 0, 1}, 0},  {true, {1, 2}, 2},     {true, {1, 1, 30}, 0}, {true, {1, 1, -1}, 1},
        {false, {0, 0}, 2}, {false, {4, 0, 4}, 0}, {false, {1, 1, 1}, 0}, {false, {1, -2}, 2},
    };
    for (const auto& [consecutive, daysAway, remaining] : cases) {
        SCOPED_TRACE(fmt::format("consecutive {}, away {}", consecutive, fmt::join(daysAway, " ")));
        // The count of the last case is kept in the settings, which outlive the catalogue, and
        // would go on into this one.
        engine::settings().erase("LEVEL_UNLOCK_TIME_0");
        start(fmt::format(R"([{{"level": 0, "UnlockDays": 3, "UnlockDaysIsConsecutive": {}}}])", consecutive));
        for (const int days : daysAway)
            comeBackAfterDays(days);
        EXPECT_EQ(Catalogue::getRemainingUnlockDaysForLevel(0), remaining);
        const LevelUnlockStatus locked = consecutive ? LockedConsecutiveDays : LockedDays;
        EXPECT_EQ(Catalogue::getLevelUnlockStatus(0, 0), remaining == 0 ? Unlocked : locked);
        // Another visit on the same day must not change the count, and lists the level just when
        // no days remain.
        comeBackAfterDays(0);
        EXPECT_EQ(Catalogue::getUnlockedLevels().size(), remaining == 0 ? 1u : 0u);
    }
}

// Whenever in its first day a streak began, a day runs from its midnight to its last second.
TEST_F(CatalogueTest, AStreakDayRunsFromItsMidnightToItsLastSecond) {
    constexpr std::int64_t kLastSecond = kSecondsPerDay - 1;
    std::int64_t now = kStartTime;
    // Whole division drops the time of day, so this is the midnight at which the starting day
    // began.
    std::int64_t midnight = kStartTime / kSecondsPerDay * kSecondsPerDay;
    const auto comeBackAt = [&](std::int64_t time) {
        // The clock takes a difference, not a time: exchange() stores the new time and gives back
        // the old one to subtract.
        advanceClock(time - std::exchange(now, time));
        engine::dispatch(kLevelUnlockNotification);
    };
    for (const bool consecutive : {true, false}) {
        for (const std::int64_t began : {std::int64_t{0}, std::int64_t{1}, kLastSecond}) {
            SCOPED_TRACE(fmt::format("consecutive {}, began {} s after midnight", consecutive, began));
            // The last visit of a case is two days after its midnight, so four days on the next
            // case begins on a fresh day.
            midnight += 4 * kSecondsPerDay;
            comeBackAt(midnight + began);
            engine::settings().erase("LEVEL_UNLOCK_TIME_0");
            start(fmt::format(R"([{{"level": 0, "UnlockDays": 3, "UnlockDaysIsConsecutive": {}}}])", consecutive));
            // The second day's last second still counts as day 2, and one second later day 3
            // begins. For a streak begun in the last second of its day, that is a day and a second
            // after the start. A count of full days gone by would find one there instead of two.
            comeBackAt(midnight + kSecondsPerDay + kLastSecond);
            EXPECT_EQ(Catalogue::getRemainingUnlockDaysForLevel(0), 1);
            comeBackAt(midnight + 2 * kSecondsPerDay);
            EXPECT_EQ(Catalogue::getRemainingUnlockDaysForLevel(0), 0);
        }
    }
}

TEST_F(CatalogueTest, RemindsOfTheFirstLockedLevelThatWantsIt) {
    // Level 0 is not locked, and level 1 has the time 0 and wants no reminder. Level 2 names no
    // time and is reminded after an hour, with 8 - 1 = 7 days to go. Level 3 wants one too but
    // comes later, so a single reminder is queued.
    start(R"([{"level": 0},
              {"level": 1, "UnlockDays": 3, "UnlockDaysIsConsecutive": true, "UnlockDaysNotificationTime": 0},
              {"level": 2, "UnlockDays": 8, "UnlockDaysIsConsecutive": true, "LevelName": "Reef"},
              {"level": 3, "UnlockDays": 3, "UnlockDaysIsConsecutive": true, "UnlockDaysNotificationTime": 5}])");
    engine::dispatch(kLevelBackgroundNotifications);
    ASSERT_EQ(LocalNotificationHandler::getQueue().size(), 1u);
    const LocalNotificationModel& reminder = LocalNotificationHandler::getQueue()[0];
    EXPECT_EQ(reminder.delay, kSecondsPerHour);
    for (const char* words : {"7", " in a row ", "Reef"})
        EXPECT_THAT(reminder.bodyText, testing::HasSubstr(words));
}

} // namespace
} // namespace zx
