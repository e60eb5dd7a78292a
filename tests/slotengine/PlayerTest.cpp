/*
 * Checks the player's bets, experience and wallet, and that they survive a restart. Each load
 * builds a new manager from the stored values, so a test saves through one manager and reads back
 * through another, or stores raw values first and then loads them. Bets and star limits come from
 * a settings file that settingsWithBets writes.
 */
#include "MachineTest.h"

#include "core/common/AppEvents.h"
#include "core/common/UserDefaultsDataStorageManager.h"
#include "engine/files/Settings.h"

namespace zx {
namespace {

using namespace testing;

class PlayerTest : public testing_support::EngineTest {
protected:
    GameSettingsManager settingsWithBets(std::string_view bets) const {
        return GameSettingsManager(writeFile(
            "GameSettings.json",
            json(fmt::format(
                "{{'StartCredits': 70000, 'StartGems': 9, 'StartingStars': 0, 'StartingXp': 0, "
                "'ValidBets': {{'InitialList': {}, 'BetSequenceIncrement': 10000}}, "
                "'AllowedBetsCount': {{'InitialList': [2, 3], 'BetIncrementAfterLevels': 2}}, 'GameplaySettings': {{}}, "
                "'SimulationSettings': {{'SimulationSpinCount': 1, 'SimulationBetAmount': 1, 'IsAutoMaxBetOn': false, 'RunsTo0': 1}}}}",
                bets))));
    }

    PlayerProgressManager load() const { return {settings, std::make_shared<UserDefaultsDataStorageManager>(), true}; }

    const GameSettingsManager settings = settingsWithBets("[5000, 10000, 50000]");
};

TEST_F(PlayerTest, BetsAndLimitsGrowWithTheStars) {
    // Star 0 allows two bets and star 3 four. The written list ends at 50000, and further bets
    // grow by the increment of 10000, so 60000 is the fourth and 70000 the fifth.
    EXPECT_THAT(settings.getValidBetsForPlayerStarLevel(0), ElementsAre(5000, 10000));
    EXPECT_THAT(settings.getValidBetsForPlayerStarLevel(3), ElementsAre(5000, 10000, 50000, 60000));
    EXPECT_EQ(settings.getMaxBetForStars(4), 70000);
    // The bet must lie strictly below the value, so 50000 gives 10000, and 0 means that no lower
    // bet exists.
    EXPECT_EQ(settings.getMaxBetBelowValueForGivenStars(50000, 4), 10000);
    EXPECT_EQ(settings.getMaxBetBelowValueForGivenStars(5000, 4), 0);
    EXPECT_FLOAT_EQ(settings.getXpLimitForStar(1), 7.2f * 10 * 300);
    EXPECT_FLOAT_EQ(settings.getXpLimitForStar(10), 40 * 20 * 300);
    // With bets as small as 1 to 3 the factor that was 10 above stays at 1, so the limit does not
    // drop to 0.
    EXPECT_FLOAT_EQ(settingsWithBets("[1, 2, 3]").getXpLimitForStar(1), 7.2f * 300);
}

TEST_F(PlayerTest, BrokenSettingsFallBackToPlayableOnes) {
    EXPECT_GT(settingsWithBets("[]").getMaxBetForStars(0), 0);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("ValidBets.InitialList")));
}

TEST_F(PlayerTest, ExperienceLevelsUpWithOneBonusPerStep) {
    PlayerProgressManager player = load();
    player.setXpMultiplier(2);
    // 12000 holds two whole steps of 5000, which the multiplier of 2 turns into 4. For rubies
    // 30000 holds six steps of 300 each, doubled to 3600.
    player.addXpForSpin(12000);
    player.addXpForRubies(30000);
    EXPECT_EQ(player.getXp(), 4 + 3600);

    // The first star needs 7200, so this fills it exactly: reaching the limit is enough, and
    // nothing is left over.
    player.addXp(7200 - 3604);
    EXPECT_EQ(player.getStars(), 1);
    EXPECT_EQ(player.getXp(), 0);
    EXPECT_EQ(player.getCredits(), 70000 + 75000);
    EXPECT_EQ(player.getPlayerCurrentBet(), 10000);

    // Cleared so that the 75000 of the first star cannot count into the 90000 below. The 31000
    // then passes two limits in one call, 21600 and 8640, together 30240, and the remaining 760
    // carries over.
    player.clearLevelUpRewards();
    player.addXp(31000);
    EXPECT_EQ(player.getStars(), 3);
    EXPECT_EQ(player.getLevelUpBonusCredits(), 90000);
    EXPECT_NEAR(player.getXp(), 31000 - 30240, 0.1);
}

TEST_F(PlayerTest, EveryChangeIsSavedAndOnlyAnnouncedWhenAsked) {
    std::vector<bool> announced;
    const auto subscription =
        engine::listen(kPlayerCreditsUpdated, 1, [&](bool animate) { announced.push_back(animate); });
    PlayerProgressManager player = load();
    player.addPurchase("coins");
    player.addXp(12.5f);
    // Five billion does not fit into 32 bits, so credits have to stay 64-bit on the way to the
    // settings and back. The two calls set opposite flags, and just one of them may announce.
    player.changeCreditsBy(5'000'000'000, true, false);
    player.changeCreditsBy(-1, false, true);

    EXPECT_THAT(announced, ElementsAre(false));
    EXPECT_EQ(engine::settings().getString("player_xp_key"), "12.500000");
    EXPECT_EQ(engine::settings().getString("player_arrays"), R"({"purchases":["coins"]})");
    EXPECT_EQ(load().getCredits(), 5'000'069'999);
    EXPECT_TRUE(load().isPayingUser());
}

TEST_F(PlayerTest, AnAbsurdRewardFillsTheWalletRatherThanEmptyingIt) {
    constexpr auto kMost = std::numeric_limits<std::int64_t>::max();
    PlayerProgressManager player = load();
    // The wallet already holds 70000, so a plain sum would overflow; it has to stop at the largest
    // value. The experience then brings a star with its bonus, which must not overflow the full
    // wallet either.
    player.changeCreditsBy(kMost, false, false);
    player.addXp(GameSettingsManager::kFirstStarXpLimit);
    EXPECT_EQ(load().getCredits(), kMost);
}

TEST_F(PlayerTest, ADamagedKeyFallsBackAloneAndTheRestIsKept) {
    for (const auto& [key, text] : {std::pair{"player_credits_key", "lots"},
                                    {"player_xp_key", "nan"},
                                    {"player_stars_key", "-1"},
                                    {"player_bet_key", "-3"},
                                    {"player_gems_key", "77"},
                                    {"player_arrays", "{"}})
        engine::settings().setString(key, text);
    // The raw values must be stored before this call, which reads them. Five of the six are
    // damaged but four errors are expected, so a fallback can also happen without a message.
    const PlayerProgressManager player = load();
    EXPECT_THAT(takeErrors(), SizeIs(4));
    EXPECT_EQ(player.getCredits(), 70000);
    EXPECT_EQ(player.getXp(), 0);
    EXPECT_EQ(player.getPlayerCurrentBet(), 10000);
    EXPECT_EQ(player.getGems(), 77);
}

TEST_F(PlayerTest, TheBetStaysOnTheList) {
    engine::settings().setString("player_stars_key", "4");
    engine::settings().setString("player_bet_key", "50");
    PlayerProgressManager player = load();
    // Neither the stored 50 nor 123 is among the bets of star 4, which are 5000, 10000, 50000,
    // 60000 and 70000, and the bet ends on the highest.
    player.moveToNextValidBet();
    player.setPlayerCurrentBetIndexFromBetAmount(123);
    EXPECT_EQ(player.getPlayerCurrentBet(), 70000);

    // This leaves 20000 credits, which cover 10000 but not the next bet of 50000.
    player.changeCreditsBy(-50000, false, false);
    EXPECT_TRUE(player.haveCreditsForAnyValidBet());
    player.reduceToMaxPossibleBet();
    EXPECT_EQ(player.getPlayerCurrentBet(), 10000);

    player.changeCreditsBy(-20000, false, false);
    EXPECT_FALSE(player.haveCreditsForAnyValidBet());
    // A fixed bet is taken as it is, off the list and with no credits left to cover it.
    player.setFixedBet(42);
    EXPECT_EQ(player.getPlayerCurrentBet(), 42);
}

} // namespace
} // namespace zx
