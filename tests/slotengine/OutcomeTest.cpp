/*
 * Checks how rewards become credits, messages, win tiers and jackpots. Each test starts a spin
 * with a bet, adds wins and reads the totals, and a new start clears what the spin before it won.
 */
#include "MachineTest.h"

#include "core/localization/LocalizationHandler.h"
#include "slotengine/outcome/IJackpotProvider.h"

namespace zx {
namespace {

using namespace testing;
using OutcomeTest = MachineTest;

// Offers the same million on any level, but just at the highest bet, which a spin signals by
// saying that no next bet is available.
struct MaxBetJackpot final : IJackpotProvider {
    std::optional<std::int64_t> findCurrentJackpotValue(int) const override { return 1'000'000; }
    bool isJackpotEligible(int, std::int64_t, bool atMaxBet) const override { return atMaxBet; }
};

TEST_F(OutcomeTest, TurnsRewardsIntoCreditsAndText) {
    LocalizationHandler::loadCurrentLanguageFile("data/", "GameText");
    open({});
    outcome.setGameModeMultiplier(3);
    outcome.spinIsStarting(1003, true);
    outcome.addWin({{.reward = 25, .tile = tileNamed('.'), .positions = {{1, 0}, {0, 2}}, .count = 2},
                    {.reward = 10, .multiplier = 2, .groupName = "Bars", .positions = {{0, 2}}, .count = 1}});

    // A reward counts tenths of the bet: 25 x 1003 / 10 x 3 is 7522.5, cut to 7522. The win's
    // multiplier of 2 is already in its reward, so the second win gives 3009 and not 6018. The
    // messages leave out the mode's factor of 3, hence 2,507 and 1,003.
    EXPECT_EQ(outcome.getCurrentSpinWinCredits(), 7522 + 3009);
    EXPECT_EQ(outcome.getGameModeCredits("Default"), 7522 + 3009);
    EXPECT_EQ(outcome.getGameModeCredits("Unseen"), 0);
    EXPECT_EQ(outcome.getWonTilePositions(), (TilePositions{{0, 2}, {1, 0}}));
    EXPECT_EQ(outcome.getTextMessageForWin(0), "2 x . pays 2,507");
    EXPECT_EQ(outcome.getTextMessageForWin(1), "1 x Bars with a 2X multiplier pays 1,003");
    EXPECT_EQ(outcome.getTextMessageForWin(2), "");
}

TEST_F(OutcomeTest, ARatioOnAThresholdIsTheLowerTier) {
    const auto tierOf = [&](int reward) {
        outcome.spinIsStarting(kBet, true);
        outcome.addWin({{.reward = reward}});
        return std::string(outcome.isBigWinOccurred() ? "big" : "") + (outcome.isMegaWinOccurred() ? "mega" : "") +
               (outcome.isZunovexaWinOccurred() ? "top" : "");
    };
    outcome.levelSelected(0, {.highRtp = {10, 25, 50}});
    // Reward 250 is 25 times the bet, which equals the second threshold and so stays big; 251 is
    // above it.
    for (const auto& [reward, tier] :
         {std::pair{100, ""}, {105, "big"}, {250, "big"}, {251, "mega"}, {500, "mega"}, {501, "top"}})
        EXPECT_EQ(tierOf(reward), tier) << reward;

    playerType.choosePlayerTypeCasino();
    EXPECT_EQ(tierOf(9999), "");
}

TEST_F(OutcomeTest, PaysTheJackpotOnceAndOnlyToAnEligibleBet) {
    const auto play = [&](bool nextBetAvailable) {
        outcome.spinIsStarting(kBet, nextBetAvailable);
        // Both wins claim a jackpot, yet at most one million is added to their 2000.
        outcome.addWin({{.reward = 10, .jackpot = 1}, {.reward = 10, .jackpot = 2}});
        return outcome.getCurrentSpinWinCredits();
    };
    outcome.levelSelected(0, {.highRtp = {10, 25, 50}});
    EXPECT_EQ(play(false), 2000);

    const MaxBetJackpot jackpot;
    outcome.setJackpotProvider(&jackpot);
    EXPECT_EQ(play(true), 2000);
    EXPECT_EQ(play(false), 1'002'000);
    // The total is 1002 times the bet, far above the thresholds, so the jackpot does not count
    // towards the tiers.
    EXPECT_FALSE(outcome.isAnyOfBigWinsOccurred());
}

} // namespace
} // namespace zx
