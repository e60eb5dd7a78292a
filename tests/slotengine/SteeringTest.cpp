/*
 * Checks how the player type steers the prompts to choose a type, the reward multiplier and the
 * rigged spins. The tests change the player, the spin count and a clock held in the fixture, then
 * look at what the managers decide. Rigging tests write a configuration file, build a
 * RiggingManager on it and compare the spin numbers that play() returns.
 */
#include "MachineTest.h"

#include "core/common/AppEvents.h"
#include "engine/base/Clock.h"
#include "engine/files/Settings.h"
#include "slotengine/steering/RiggingManager.h"

namespace zx {
namespace {

using namespace testing;

class SteeringTest : public MachineTest {
protected:
    static constexpr double kDay = 24 * 60 * 60;

    void SetUp() override {
        // The clock reads now at each call, so a test moves time by changing that field. It
        // captures this, so TearDown() removes it before the fixture dies.
        engine::setWallClock([this] { return now; });
        installApp();
    }
    void TearDown() override { engine::setWallClock({}); }

    std::string riggingFile(std::string_view sections) const {
        return writeFile("RiggingData.json",
                         json(fmt::format("{{'SpinsBetweenPlayerTypeChoicePopups': 0, {}}}", sections)));
    }

    // The spin numbers, out of `count`, that were rigged.
    static std::vector<int> play(RiggingManager& rigging, int count) {
        std::vector<int> rigged;
        for (int spin = 1; spin <= count; ++spin) {
            rigging.startSpin();
            if (rigging.getRigType() != RigType::None) {
                rigged.push_back(spin);
                // Removing the option before the next startSpin() makes each listed number a new
                // decision, not a leftover.
                rigging.removeRiggedOption();
            }
        }
        return rigged;
    }

    double now = 1'800'000'000;
};

TEST_F(SteeringTest, ANewPlayerTurnsCasualAndIsPromptedUntilChoosing) {
    playerType.init(
        {.spinsBetweenPlayerTypeChoicePopups = 4, .spinNumberRig = {.firstTimeUserExperienceSpinCount = 3}});
    std::vector<int> prompts;
    // startSpin() runs before the total grows, so with a count of 3 the first-time phase covers
    // spins 1 and 2. Prompts then come 4 spins apart; 15 would be next, but the choice at 11 ends
    // them.
    for (int spin = 1; spin <= 15; ++spin) {
        playerType.startSpin();
        EXPECT_EQ(playerType.isInFirstTimeUserExperience(), spin < 3);
        player.incrementTotalSpins();
        if (playerType.shouldPromptToChoosePlayerTypeInCurrentSpin()) {
            prompts.push_back(spin);
            playerType.promptedToChoosePlayerType();
        }
        if (spin == 11)
            playerType.choosePlayerTypeCasino();
    }
    EXPECT_THAT(prompts, ElementsAre(3, 7, 11));
    EXPECT_EQ(PlayerTypeManager(player).getPlayerType(), PlayerType::Casino);

    engine::settings().setString("PLAYER_TYPE", "Whale");
    EXPECT_EQ(PlayerTypeManager(player).getPlayerType(), PlayerType::Casual);
}

TEST_F(SteeringTest, OnlyACasinoPlayerMissesTheRewardMultiplier) {
    EXPECT_EQ(rtp.getRewardMultiplier(), 1.0f);
    open({});
    player.enterLevel(0);
    EXPECT_EQ(rtp.getRewardMultiplier(), 1.5f);
    playerType.choosePlayerTypeCasino();
    EXPECT_EQ(rtp.getRewardMultiplier(), 1.0f);
}

TEST_F(SteeringTest, ASpinNumberOptionFiresOnceWithinTheDaysSessions) {
    const std::string path =
        riggingFile("'SpinNumberBasedRig': {'IsActivated': true, 'SpinNumberRanges': [{'Range': [10, 20]}, "
                    "{'Range': [30, 30], 'RigType': 'Win'}, {'Range': [9, 2]}], "
                    "'DayLimits': [{'Range': [0, 1], 'MaxSessionsPerDay': 1, 'Probability': 100}]}");
    engine::settings().setString("PER_DAY_SESSION_START_TIMESTAMP_FOR_RIGGING", "yesterday");
    RiggingManager rigging(player, playerType, path);
    // The reversed range is reported while the other two keep working. An error that is not taken
    // here would fail the test.
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("SpinNumberRanges[2].Range")));
    EXPECT_THAT(play(rigging, 25), ElementsAre(AllOf(Ge(10), Le(15))));

    engine::dispatch(kAppComesForeground);
    EXPECT_THAT(play(rigging, 40), IsEmpty());

    now += kDay;
    engine::dispatch(kAppComesForeground);
    // The new session counts spins from 1 again. The first option is spent, while 30 was not
    // reached in the 25 spins of the first session.
    EXPECT_THAT(play(rigging, 40), ElementsAre(30));
}

TEST_F(SteeringTest, TheLowCoinRigHelpsOnlyNewPlayersWhoHaveNotPaid) {
    RiggingManager rigging(
        player, playerType,
        riggingFile("'CoinAmountBasedRig': {'IsActivated': true, 'DaysFromInstallationWhenLowCoinsRiggActive': 3, "
                    "'LowCoinRanges': [{'Range': [0, 5000], 'SpecialOffer': 'winMultiplier'}]}"));
    EXPECT_THAT(play(rigging, 2), IsEmpty());
    // Exactly 5000 credits and exactly 3 days still count as inside the limits; a fourth day does
    // not.
    player.changeCreditsBy(5000 - player.getCredits(), false, false);
    now += 3 * kDay;
    EXPECT_THAT(play(rigging, 2), SizeIs(2));
    EXPECT_EQ(rigging.getRiggedSpecialOfferType(), SpecialOfferType::WinMultiplier);

    playerType.choosePlayerTypeCasino();
    EXPECT_THAT(play(rigging, 1), IsEmpty());
    playerType.choosePlayerTypeCasual();
    now += kDay;
    EXPECT_THAT(play(rigging, 1), IsEmpty());
    // Back on day 3, the purchase is the one thing left that can stop the rig.
    now -= kDay;
    player.addPurchase("coins");
    EXPECT_THAT(play(rigging, 1), IsEmpty());
}

} // namespace
} // namespace zx
