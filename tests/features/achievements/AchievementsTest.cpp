/*
 * Feeds spins to the achievements and checks progress, payments, shuffled order and reminders.
 * define() writes a definition file that takes precedence over the regular one, initializes the
 * handler and then builds a manager on top of it. spin() passes one spin through that manager and
 * returns the credits it paid. Progress, level and order are kept in the settings, so they outlive
 * a new handler, and several tests write or read them there directly.
 */
#include "core/common/AppEvents.h"
#include "core/common/CommonModule.h"
#include "engine/files/FileSystem.h"
#include "engine/files/Settings.h"
#include "engine/ui/Label.h"
#include "features/achievements/AchievementsHandler.h"
#include "features/achievements/AchievementsManager.h"
#include "services/notifications/LocalNotificationHandler.h"
#include "slotengine/player/GameSettingsManager.h"
#include "slotengine/player/PlayerProgressManager.h"
#include "support/ModuleTest.h"

#include <fmt/core.h>

#include <map>

namespace zx {
namespace {

using Handler = AchievementsHandler;

class Achievements : public testing_support::ModuleTest {
protected:
    // With one achievement, so that each completion raises the level.
    void define(std::string_view type, int target,
                std::string_view reward = R"({"Type": "Ruby", "Value": 500, "IncrementFactor": 100})") {
        // Doubled braces are literal ones for fmt. The reward goes in as an argument, so its own
        // braces are not parsed, and "null" becomes a JSON null.
        writeFile("own/Achievements.json", fmt::format(R"({{"Achievements": [{{"Id": 9, "Name": "Goals", "Reward": {},
                                  "Rule": {{"Type": "{}", "Value": {}, "IncrementFactor": 2}}}}]}})",
                                                       reward, type, target));
        engine::files().prependSearchPath(dataFolder() + "own");
        Handler::initialize();
        // emplace destroys the manager of an earlier define() before it builds the new one, so a
        // test may call define() repeatedly.
        m_manager.emplace(&scene(), m_player);
    }

    // Does what the post-spin steps do, and gives what that paid.
    std::int64_t spin(const AchievementUpdatingData& data = {}) {
        const std::int64_t before = m_player.getCredits();
        m_manager->updateAchievementsAfterSpin(data);
        // Payment is a separate step after the update, made only when the manager reports a
        // completion. The return value is the difference in credits, 0 if nothing was paid.
        if (m_manager->isAchievementCompleted())
            m_manager->achievementCompleted(true, [] {});
        return m_player.getCredits() - before;
    }

    // Members are initialized in this order, and the player is built from the settings.
    GameSettingsManager m_settings{"data/GameSettings.json"};
    PlayerProgressManager m_player{m_settings, nullptr, false};
    std::optional<AchievementsManager> m_manager;
};

TEST_F(Achievements, EachTypeCountsItsOwnSpins) {
    const AchievementUpdatingData spins[] = {{.maxBet = true},      {.maxBet = true, .bigWin = true},
                                             {.wonCredits = true},  {.fiveOfAKind = true, .bigWin = true},
                                             {.gameModeWon = true}, {.wonCredits = true, .maxBet = true}};
    // For ConsecutiveWin the third spin counts 1, the fourth has neither wonCredits nor
    // gameModeWon and sets the run back to 0, and the last two bring it to 2. The lower-case
    // "spin" matches no type, so it stays at 0.
    const std::pair<const char*, int> cases[] = {{"Spin", 6},   {"SpinMaxBet", 3},     {"5xKindWin", 1},
                                                 {"BigWin", 2}, {"ConsecutiveWin", 2}, {"spin", 0}};
    for (const auto& [type, progress] : cases) {
        // A target of 100 is out of reach for six spins, so no completion disturbs the count.
        define(type, 100);
        // The progress of the previous case is still in the settings and would be added to this
        // one.
        Handler::resetActiveAchievement();
        for (const AchievementUpdatingData& data : spins)
            spin(data);
        EXPECT_EQ(Handler::getAchievementProgress(), progress) << type;
    }
}

TEST_F(Achievements, ACompletionPaysOnceAtItsOwnLevelAndOutlastsARestart) {
    define("Spin", 3);
    EXPECT_EQ(spin() + spin(), 0);
    // Two of three spins are 66.67 percent, and the label drops the fraction.
    EXPECT_EQ(scene().require<engine::Label>("txtPercentageAchieve")->text(), "66%");
    EXPECT_EQ(spin(), 500);
    // The level has already risen, yet the data still shows the target of the level just
    // completed, 3 and not 5.
    EXPECT_EQ(m_manager->getCompletedAchievementData().target, 3);
    EXPECT_EQ(spin() + spin(), 0);
    EXPECT_EQ(engine::settings().getString("ACHIEVEMENT_RANDOM_SEQUENCE"), R"({"achievements":[9]})");

    // Level 1 asks for 3 + 2 = 5 spins and pays 500 + 100 = 600. Two were made before the restart
    // and three follow it, so the 600 arrives on time only if both progress and level were
    // restored.
    Handler::destroyInstance();
    Handler::initialize();
    EXPECT_EQ(spin() + spin(), 0);
    EXPECT_EQ(spin(), 600);
}

// Each new order is shuffled with the 48-bit generator, seeded by the clock's whole second at that moment.
TEST_F(Achievements, EachLevelIsShuffledByTheClocksSecond) {
    std::string definitions;
    for (int id = 1; id <= 5; ++id)
        definitions += fmt::format(R"({}{{"Id": {}, "Name": "Goal", "Rule": {{"Type": "Spin", "Value": 1}}}})",
                                   id > 1 ? "," : "", id);
    writeFile("own/Achievements.json", fmt::format(R"({{"Achievements": [{}]}})", definitions));
    engine::files().prependSearchPath(dataFolder() + "own");
    // Sets the clock to a fixed second whatever the start time is. The expected orders belong to
    // this second and to the one after it.
    advanceClock(1'735'689'600 - kStartTime);
    Handler::initialize();
    EXPECT_EQ(engine::settings().getString("ACHIEVEMENT_RANDOM_SEQUENCE"), R"({"achievements":[5,2,1,3,4]})");

    advanceClock(1);
    // Each target is 1, so five steps complete all five achievements. That raises the level and
    // calls for a new order, shuffled with the next second as its seed.
    for (int spin = 0; spin < 5; ++spin)
        Handler::updateAchievementProgressByValue(AchievementType::Spin, 1);
    EXPECT_EQ(Handler::getAchievementLevel(), 1);
    EXPECT_EQ(engine::settings().getString("ACHIEVEMENT_RANDOM_SEQUENCE"), R"({"achievements":[5,3,4,1,2]})");
}

TEST_F(Achievements, SwitchedOffJustAfterACompletionTheyPayNoMore) {
    define("Spin", 1);
    EXPECT_EQ(spin(), 500);
    backend().setField("Settings", "AchievementSystem", false);
    // The switch is read when the module is initialized, so it has to be rebuilt, and the step
    // lets the backend's reply arrive.
    CommonModule::destroyInstance();
    CommonModule::getInstance()->initialize();
    step();
    ASSERT_FALSE(Handler::isAchievementsEnabled());
    // One spin could not reach the next target of 1 + 2 = 3 anyway. The 0 shows that the
    // completion already paid is not paid a second time.
    EXPECT_EQ(spin(), 0);
}

TEST_F(Achievements, OneWithNoTargetAndNoRewardCompletesAndPaysNothing) {
    define("Spin", 0, "null");
    // Progress 0 of a target of 0 has to give 0 percent and not a division by zero.
    EXPECT_EQ(Handler::getAchievementProgressPercentage(), 0);
    wait(4);
    EXPECT_EQ(spin(), 0);
    EXPECT_TRUE(scene().require("AchievementCompleteWithoutReward")->isShown());
}

TEST_F(Achievements, RemindersNameTheActiveOneAndAnUnknownIdHasNone) {
    // The saved state is written before define(), because the handler reads it during
    // initialization. Its order names id 77, while only id 9 is defined, so there is no active
    // achievement to count for or to remind of.
    engine::settings().setInt("ACHIEVEMENT_PROGRESS_LEVEL", 0);
    engine::settings().setInt("ACHIEVEMENT_ACTIVE_INDEX", 0);
    engine::settings().setString("ACHIEVEMENT_RANDOM_SEQUENCE", R"({"achievements":[77]})");
    define("Spin", 7);
    spin();
    engine::dispatch(kAchievementBackgroundNotifications);
    EXPECT_EQ(Handler::getAchievementProgress(), 0);
    EXPECT_TRUE(LocalNotificationHandler::getQueue().empty());

    // An order that cannot be parsed is replaced by a new one. Id 9 becomes active, and one spin
    // leaves 7 - 1 = 6 to go.
    engine::settings().setString("ACHIEVEMENT_RANDOM_SEQUENCE", "{broken");
    define("Spin", 7);
    spin();
    engine::dispatch(kAchievementBackgroundNotifications);
    const auto says = [](const char* text) {
        return testing::Field(&LocalNotificationModel::bodyText, testing::HasSubstr(text));
    };
    EXPECT_THAT(LocalNotificationHandler::getQueue(),
                testing::UnorderedElementsAre(says("Goals: 1 of 7"), says("Only 6 to go for your Goals")));
}

// The generator's first draw is even at the test's start second and odd two seconds later.
TEST_F(Achievements, RemindersAreOrderedByTheSecondOfLeaving) {
    define("Spin", 7);
    spin();
    // Each call dispatches the event again and files the texts by key, a later one replacing an
    // earlier one. Looking up a missing key gives an empty text, which fails the match instead of
    // crashing.
    const auto reminders = [] {
        engine::dispatch(kAchievementBackgroundNotifications);
        std::map<std::string, std::string> texts;
        for (const LocalNotificationModel& reminder : LocalNotificationHandler::getQueue())
            texts[reminder.key] = reminder.bodyText;
        return texts;
    };
    EXPECT_THAT(reminders()["LocalNotification_30Min"], testing::HasSubstr("Goals: 1 of 7"));
    EXPECT_THAT(reminders()["LocalNotification_24Hr"], testing::HasSubstr("Only 6 to go"));
    // Moves to a second whose first draw is odd, which swaps the two texts between the 30-minute
    // and the 24-hour reminder.
    advanceClock(2);
    EXPECT_THAT(reminders()["LocalNotification_30Min"], testing::HasSubstr("Only 6 to go"));
    EXPECT_THAT(reminders()["LocalNotification_24Hr"], testing::HasSubstr("Goals: 1 of 7"));
}

} // namespace
} // namespace zx
