#include "features/gamble/BRGameHandler.h"
#include "features/gamble/BRGameSimulator.h"
#include "slotengine/spin/RandomNumberGenerator.h"
#include "support/ModuleTest.h"

namespace zx {
namespace {

using namespace engine;

class GambleTest : public testing_support::ModuleTest {
protected:
    // After the five that start face up come a heart, a club, and the first of them again: a spade.
    BRGame* open(bool secondChance) {
        BRGameHandler::initialize();
        BRGameHandler::addSearchPath(0);
        auto* game = scene().add<BRGame>(std::vector<PlayingCard>{{0}, {1}, {2}, {3}, {4}, {51}, {13}}, 1000,
                                         secondChance, [this](std::int64_t gain) { m_reports.push_back(gain); });
        wait(1);
        return game;
    }
    static void guess(std::string_view button) {
        tap(scene().find(button));
        // Neither counts while the card turns.
        pressBack();
        tap(scene().find("BtnTakeWin"));
        wait(1.3);
    }

    std::vector<std::int64_t> m_reports;
};

TEST_F(GambleTest, TheDeckGoesRoundAndTheGainIsReportedOnce) {
    open(false);
    for (const char* button : {"BtnRed", "BtnClubs", "BtnSpade"})
        guess(button);
    pressBack();
    pressBack();
    EXPECT_THAT(m_reports, testing::ElementsAre(31'000));
}

TEST_F(GambleTest, ASecondChanceGoesOnFromTheWinBeforeTheLoss) {
    BRGame* game = open(true);
    guess("BtnHearts");
    guess("BtnRed");
    game->continueGame();
    wait(1);
    guess("BtnBlack");
    pressBack();
    EXPECT_THAT(m_reports, testing::ElementsAre(-1000, 7000));
}

// A loss with a second chance is told at once, for the offer of another go; a last loss shows its card for 0.5 s.
TEST_F(GambleTest, ALossIsToldAtOnceOnlyWhenThereIsASecondChance) {
    for (const bool secondChance : {true, false}) {
        BRGame* game = open(secondChance);
        // The card is a heart.
        tap(scene().find("BtnBlack"));
        wait(0.65);
        EXPECT_EQ(m_reports.size(), secondChance ? 1U : 0U) << secondChance;
        wait(0.5);
        EXPECT_THAT(std::exchange(m_reports, {}), testing::ElementsAre(-1000)) << secondChance;
        game->removeFromParent();
        step();
    }
}

TEST_F(GambleTest, TheShuffleIsFair) {
    int red = 0;
    for (int deal = 0; deal < 4000; ++deal)
        red += BRGameSimulator::shuffleCards().at(5).getCardColor() == UserActions::Red;
    EXPECT_NEAR(red, 2000, 120);
}

TEST_F(GambleTest, TheDeckLeavesTheReelsChancesAlone) {
    const auto nextDraw = [](bool shuffle) {
        RandomNumberGenerator::seed(5);
        if (shuffle)
            BRGameSimulator::shuffleCards();
        return RandomNumberGenerator::getRandomNumber(0, 1);
    };
    EXPECT_EQ(nextDraw(true), nextDraw(false));
}

} // namespace
} // namespace zx
