/*
 * Runs the top bar of the level HUD against a player's wallet and moves time by hand to check what
 * the labels show. Balances and experience go in through the player or the bar, and a running
 * count is recognised by its sound. Other tests follow the collect flight, whose icons belong to
 * the host node, or drive NumberAnimator directly.
 */
#include "scene/hud/TopBar.h"

#include "core/common/IconFlyAnimationEvent.h"
#include "engine/animation/Layout.h"
#include "engine/graph/Sprite.h"
#include "engine/ui/Label.h"
#include "scene/celebrations/AnimationsContainer.h"
#include "services/widgets/NumberAnimator.h"
#include "slotengine/player/GameSettingsManager.h"
#include "slotengine/player/PlayerProgressManager.h"
#include "support/GameTest.h"

using namespace engine;
using namespace zx;

namespace {

struct TopBarTest : testing_support::GameTest {
    TopBarTest() {
        Node* hud = loadScreenLayout("LevelHUD.csb");
        scene().addChild(hud, -1);
        bar = TopBar::create(hud->child("topPanel"), player, gameSettings, TopBarType::Level);
    }
    // Clears the scene while player and gameSettings still exist, since members are destroyed
    // after this body.
    ~TopBarTest() override { stage().clear(); }

    static Node* flight() { return ViewManager::getPopupLayer()->child("collectFlight"); }
    static const std::string& text(std::string_view name) { return scene().require<Label>(name)->text(); }
    // Waits half a second before it looks, so each call also moves a running count on by that
    // much.
    static bool isTicking() {
        wait(0.5);
        return isPlaying("fx-bee");
    }

    GameSettingsManager gameSettings;
    PlayerProgressManager player{gameSettings, nullptr, false};
    TopBar* bar = nullptr;
};

TEST_F(TopBarTest, CountsUpToTheWalletAndJumpsDownToIt) {
    player.changeCreditsBy(999'999'999'999 - player.getCredits(), true, true);
    EXPECT_TRUE(isTicking());
    EXPECT_NE(text("txtCreditsValue"), "999,999,999,999");
    wait(1.6);
    EXPECT_EQ(text("txtCreditsValue"), "999,999,999,999");
    // Twelve digits must still fit the node that marks the bounds; 0.01 allows for float rounding.
    EXPECT_LE(scene().find("txtCreditsValue")->boundingBox().size.width,
              scene().find("txtCreditsValueBounds")->width() + 0.01);

    // This leaves 999, shown after a single step because a falling balance is not counted down.
    player.changeCreditsBy(-999'999'999'000, true, true);
    step();
    EXPECT_EQ(text("txtCreditsValue"), "999");
    EXPECT_FALSE(isTicking());
}

TEST_F(TopBarTest, ACountGivesWayToANewerBalance) {
    const std::string before = text("txtCreditsValue");
    // The second change undoes the first before any time passes, so the old balance must show and
    // no count may go on.
    player.changeCreditsBy(1000, true, true);
    player.changeCreditsBy(-1000, true, true);
    EXPECT_FALSE(isTicking());
    EXPECT_EQ(text("txtCreditsValue"), before);

    player.changeCreditsBy(1000, true, true);
    step(5);
    bar->updateCredits(7);
    EXPECT_FALSE(isTicking());
    EXPECT_EQ(text("txtCreditsValue"), "7");
}

TEST_F(TopBarTest, ACountOfNoDurationShowsItsTargetAtOnce) {
    auto* label = scene().add<Label>("fonts/white.fnt", "500");
    // A duration of -1 is treated as none: the label goes from 500 to 20 inside the call, with no
    // step of time.
    scene().add<NumberAnimator>()->animateLabelToNumber(label, {900, 90}, 20, -1, true, 0, "test");
    EXPECT_EQ(label->text(), "20");
}

TEST_F(TopBarTest, ExperienceRollsOverAndIgnoresNewsThatComesLate) {
    // Half of the limit for star 1 gives the 50% at the end. The second report still speaks of
    // star 0 and must not undo the first. The label shows 0 at 3.9 s and 1 by 6.9 s.
    bar->updateExperience(1, gameSettings.getXpLimitForStar(1) / 2);
    bar->updateExperience(0, 100);
    wait(3.9);
    EXPECT_EQ(text("txtStarsValue"), "0");
    wait(3);
    EXPECT_EQ(text("txtStarsValue"), "1");
    EXPECT_EQ(text("txtRubyProgressPercentage"), "50%");
}

// The last icon sets off 0.05 s after the one before it, or 0.1 s over the whole host, and flies for the duration.
TEST_F(TopBarTest, AFlightGoesAsItsLastIconLands) {
    // The landing times are the last start plus the duration: 0.05 + 0.6 = 0.65, 19 x 0.05 + 0.6 =
    // 1.55 and 19 x 0.1 + 1.5 = 3.4.
    for (const auto& [count, spread, duration, landing] :
         {std::tuple{2, false, 0.6, 0.65}, {20, false, 0.6, 1.55}, {20, true, 1.5, 3.4}}) {
        IconFlyAnimationEvent event(Currency::Gems, {100, 100});
        event.count = count;
        event.spreadOverParent = spread;
        event.duration = static_cast<float>(duration);
        event.dispatch();
        // The two checks stand 0.05 s before and after the landing, so a flight that ends early or
        // late fails.
        wait(landing - 0.05);
        EXPECT_NE(flight(), nullptr) << count << " icons over " << duration << " s";
        wait(0.1);
        EXPECT_EQ(popupCount(), 0U) << count << " icons over " << duration << " s";
    }
    // A lone icon lights the glow, and leaves it there.
    IconFlyAnimationEvent lone(Currency::Coins, {100, 100});
    lone.count = 1;
    lone.dispatch();
    wait(2.5);
    EXPECT_EQ(popupCount(), 1U);
    EXPECT_NE(flight(), nullptr);
}

// The icons are the host's own, above what it shows, and start where the event says in the host's space. They land
// and go when the flight has gone before them, and go with the host.
TEST_F(TopBarTest, TheIconsFlyAsChildrenOfTheHost) {
    Node* host = scene().add<Node>();
    // Moving the host off the origin shows which space is used: (400, 300) in the event becomes
    // (100, 100) in the host.
    host->setPosition({300, 200});
    const Node* popup = host->add<Node>();
    IconFlyAnimationEvent event(Currency::Coins, {400, 300});
    event.targetPosition = {900, 700};
    event.count = 3;
    AnimationsContainer::playCollectAnimation(host, event);
    const auto icons = [host] {
        std::vector<const Sprite*> found;
        for (const Ref<Node>& child : host->children())
            if (const auto* icon = dynamic_cast<const Sprite*>(child.get()))
                found.push_back(icon);
        return found;
    };
    ASSERT_EQ(icons().size(), 3U);
    // Three icons fly, yet the flight has one child, because the icons hang under the host and not
    // under it.
    EXPECT_EQ(host->child("collectFlight")->children().size(), 1U);
    for (const Sprite* icon : icons()) {
        EXPECT_GT(icon->z(), popup->z());
        EXPECT_THAT(icon->x(), testing::AllOf(testing::Ge(100), testing::Lt(110)));
        EXPECT_EQ(icon->y(), 100);
    }
    wait(0.3);
    // Takes the flight away while the icons are in the air; they must still remove themselves and
    // leave the popup as the host's only child.
    host->child("collectFlight")->removeFromParent();
    wait(0.5);
    EXPECT_TRUE(icons().empty());
    EXPECT_EQ(host->children().size(), 1U);

    AnimationsContainer::playCollectAnimation(host, event);
    // A weak reference does not keep the icon alive, so null at the end proves that nothing else
    // holds it once the host is gone.
    const WeakRef<const Sprite> icon = icons().front();
    wait(0.3);
    host->removeFromParent();
    wait(1);
    EXPECT_EQ(icon.get(), nullptr);
}

// A count that lands on its target, rather than passing it, ticks for one more step.
TEST_F(TopBarTest, ACountTicksUntilItPassesItsTarget) {
    auto* label = scene().add<Label>("fonts/white.fnt", "0");
    auto* animator = scene().add<NumberAnimator>();
    // 600 over 1 s at 60 steps a second is 10 a step: 590 after 59 steps and 600 after 60, with
    // the animator stopping at step 61.
    animator->animateLabelToNumber(label, {900, 90}, 600, 1, true, 0, "test");
    step(59);
    EXPECT_EQ(label->text(), "590");
    step();
    EXPECT_EQ(label->text(), "600");
    EXPECT_TRUE(animator->hasRunningActions());
    step();
    EXPECT_EQ(label->text(), "600");
    EXPECT_FALSE(animator->hasRunningActions());
}

} // namespace
