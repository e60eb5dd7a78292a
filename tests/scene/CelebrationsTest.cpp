/*
 * Plays the win celebrations, the level-up screen and the two picking games on the popup layer and
 * checks what they show, what they answer and that they answer once. finish() and pick() make the
 * callbacks, which count into m_finishes and collect into m_picks. Waiting carries the animations
 * forward, and taps go through the scene as a player's would. The constructor adds the search
 * paths before a screen is built.
 */
#include "engine/base/Clock.h"
#include "scene/celebrations/AnimationsContainer.h"
#include "scene/celebrations/LevelUpAnimation.h"
#include "scene/picks/HiddenSelection.h"
#include "scene/picks/PickAGameSelection.h"
#include "support/GameTest.h"

namespace zx {
namespace {

using namespace engine;
using Offer = LevelUpSpecialOfferCanBeActivateBy;
using testing::ElementsAre;

class CelebrationsTest : public testing_support::GameTest {
protected:
    CelebrationsTest() {
        AnimationsContainer::addSearchPath();
        PickAGameSelection::addSearchPath();
        files().addSearchPath("ModuleCommonResources/" + ResolutionSelector::getResultionString());
    }

    static Node* popups() { return ViewManager::getPopupLayer(); }
    static std::string textOf(std::string_view path) { return scene().require<Label>(path)->text(); }
    std::function<void()> finish() {
        return [this] { ++m_finishes; };
    }
    std::function<void(int)> pick() {
        return [this](int choice) { m_picks.push_back(choice); };
    }

    LevelUpAnimation* showLevelUp(LevelUpAnimationModel model) {
        // The model is a copy, and its completion callback is replaced, so a test need not set
        // one. The screen returned belongs to the popup layer, so its pointer is good only while
        // it stays there.
        model.onSequenceComplete = finish();
        LevelUpAnimation* levelUp = AnimationsContainer::getLevelUpAnimation(model);
        popups()->addChild(levelUp);
        wait(3);
        return levelUp;
    }

    int m_finishes = 0;
    std::vector<int> m_picks;
};

TEST_F(CelebrationsTest, ABigWinCountsEvenlyBeyond32BitsAndLeavesInSilence) {
    AnimationsContainer::playBigWinAnimation(popups(), 50'000'000'000, finish(), true);
    wait(2.5);
    // Halfway through a count of about five seconds the figure must be near 25,000,000,000, which
    // a 32-bit number cannot hold.
    EXPECT_THAT(textOf("counter"), testing::MatchesRegex("2[4-6],...,...,..."));
    EXPECT_TRUE(isPlaying("All_Win_Coins_Fall_Sound"));
    wait(2.6);
    EXPECT_EQ(textOf("counter"), "50,000,000,000");
    wait(3);
    EXPECT_EQ(m_finishes, 1);
    EXPECT_EQ(popupCount(), 0);
    EXPECT_FALSE(isPlaying("All_Win_Coins_Fall_Sound"));
}

TEST_F(CelebrationsTest, TapsSkipFromTierToTierAndThenClose) {
    AnimationsContainer::playZunoVexaWinAnimation(popups(), 900, 250, 500, finish(), false);
    // The tiers are 250 and 500, so taps stop at 250, 500 and the full 900, and a fourth closes.
    // The long wait afterwards shows that no leftover timer calls back again.
    for (const char* amount : {"250", "500", "900"}) {
        tap(popups());
        EXPECT_EQ(textOf("counter"), amount);
    }
    EXPECT_EQ(m_finishes, 0);
    tap(popups());
    EXPECT_EQ(m_finishes, 1);
    wait(5);
    EXPECT_EQ(m_finishes, 1);
}

TEST_F(CelebrationsTest, AScreenWithoutItsLayoutAnswersAtOnce) {
    ResolutionSelector::setResolution();
    AnimationsContainer::playMegaWinAnimation(popups(), 300, 250, finish(), true);
    AnimationsContainer::playFiveOfAKindAnimation(popups(), finish(), true);
    PickAGameSelection::displayPickAGameMode(popups(), std::vector<PickAGameCardInfo>(3), true, pick());
    // No frame runs between the calls and this check: each screen must answer within its own call,
    // or the game would wait for a popup that did not open. The picking game answers 0.
    EXPECT_EQ(m_finishes, 2);
    EXPECT_THAT(m_picks, ElementsAre(0));
    EXPECT_EQ(popupCount(), 0);
    EXPECT_EQ(takeErrors().size(), 3);
}

TEST_F(CelebrationsTest, ALevelUpMultipliesItsBonusOnce) {
    int clicks = 0;
    LevelUpAnimation* levelUp = showLevelUp({.levelUpBonusCredits = 1000,
                                             .offerActivationType = Offer::VideoAd,
                                             .offerMultiplier = 3,
                                             .onOfferClicked = [&] { ++clicks; }});
    tapOn("MovieClapper/touchablePanel");
    EXPECT_EQ(clicks, 1);
    // The second result must leave the bonus at 1000 * 3 = 3,000 and not raise it to 9,000.
    for (int result = 0; result < 2; ++result) {
        levelUp->multiplyLevelUpBonusAmount();
        wait(1);
        EXPECT_EQ(textOf("txtBonusCreditsValue"), "3,000");
    }
}

TEST_F(CelebrationsTest, AnOfferResultAfterCollectDoesNotHoldTheLevelUpBack) {
    LevelUpAnimation* levelUp = showLevelUp({.levelUpBonusCredits = 1000, .offerActivationType = Offer::OfferDialog});
    tapOn("btnCollect");
    wait(0.9);
    // The result arrives while the screen is already on its way out. It must neither stop the
    // ending nor cause a second one.
    levelUp->multiplyLevelUpBonusAmount();
    wait(1);
    EXPECT_EQ(m_finishes, 1);
}

TEST_F(CelebrationsTest, ARunningOfferMultipliesByItselfAndCountsDown) {
    showLevelUp({.levelUpBonusCredits = 1000,
                 .offerActivationType = Offer::AlreadyActive,
                 .offerTimeLeft = 200 * 3600,
                 .offerMultiplier = 2});
    // Four digits stand for the whole clock. The hours have two places, so 200 hours are shown as
    // 99:59:59, and once the time is past the digits rest at zero instead of going negative.
    const auto countdown = [] { return textOf("hh0") + textOf("hh1") + textOf("mm0") + textOf("ss1"); };
    EXPECT_EQ(textOf("txtBonusCreditsValue"), "2,000");
    EXPECT_EQ(countdown(), "9959");
    advanceClock(201 * 3600);
    wait(1.1);
    EXPECT_EQ(countdown(), "0000");
}

TEST_F(CelebrationsTest, ALevelUpWithNothingToCollectOffersToShare) {
    int shares = 0;
    showLevelUp({.onShare = [&] { ++shares; }});
    EXPECT_EQ(scene().find("btnCollect"), nullptr);
    tapOn("btnShare");
    wait(1);
    EXPECT_EQ(shares, 1);
    EXPECT_EQ(m_finishes, 1);
}

TEST_F(CelebrationsTest, AHiddenSelectionReportsThePrizeShownHoweverManyThereAre) {
    for (const std::vector<int>& prizes : {std::vector{7}, {2, 3, 4, 5, 6}}) {
        // One prize leaves the second chest hidden, and five must work as well. In both cases the
        // number on the opened chest has to be the one reported.
        HiddenSelection::displayHiddenSelection(popups(), "", false, prizes, pick());
        wait(1);
        EXPECT_EQ(scene().find("chestNode2")->isVisible(), prizes.size() > 1);
        tapOn("chestNode1/closedChest");
        const std::string shown = textOf("chestOpenAnimation/txtFreeSpins");
        wait(4);
        ASSERT_EQ(m_picks.size(), 1);
        EXPECT_EQ(shown, "x" + std::to_string(std::exchange(m_picks, {}).front()));
    }
}

TEST_F(CelebrationsTest, AHiddenSelectionLeavesTheSparksChancesAlone) {
    const auto nextSpark = [this](bool withSelection) {
        // Both runs start from the same seed. If the selection drew from the sequence behind
        // randomReal, the number after it would differ from the one drawn without it.
        fixSeeds(3);
        if (withSelection)
            HiddenSelection::displayHiddenSelection(popups(), "", true, {10, 15, 20}, pick());
        return randomReal(0, 1);
    };
    EXPECT_EQ(nextSpark(true), nextSpark(false));
}

TEST_F(CelebrationsTest, PickAGameOffersAtMostFourCardsAndNeverAsksAboutOne) {
    for (const auto& [count, card] : {std::pair{1, ""}, {2, "Red_Box"}, {5, "Orange_Box"}}) {
        const std::vector<PickAGameCardInfo> cards(count, {.image = "kit-star-big.png"});
        PickAGameSelection::displayPickAGameMode(popups(), cards, true, pick());
        wait(3);
        // A single card is answered with 0 without a popup, so there is nothing to tap. With five
        // cards the last box on offer gives 3, the highest index of four.
        if (popupCount() > 0)
            tap(scene().find(card));
        wait(3);
    }
    EXPECT_THAT(m_picks, ElementsAre(0, 1, 3));
    EXPECT_EQ(popupCount(), 0);
}

} // namespace
} // namespace zx
