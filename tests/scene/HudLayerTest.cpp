/*
 * Drives a HudLayer in the test scene through touches, events and waits, then reads its state and
 * its widgets by name. The fixture builds the managers first and the layer from them. The tests
 * cover the lock on the bet controls, the hold that turns auto spin on, and the moment the
 * experience bar moves.
 */
#include "scene/hud/HudLayer.h"

#include "core/common/AppEvents.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoadingBar.h"
#include "scene/sound/SoundEngine.h"
#include "slotengine/level/assets/LevelAssetsManager.h"
#include "slotengine/level/assets/SpinSettingsManager.h"
#include "slotengine/player/GameSettingsManager.h"
#include "slotengine/player/PlayerProgressManager.h"
#include "support/GameTest.h"

using namespace engine;
using namespace zx;

namespace {

struct HudLayerTest : testing_support::GameTest {
    // This body runs before the members are destroyed, so the layer goes while the managers it was
    // given still exist.
    ~HudLayerTest() override { stage().clear(); }

    static bool isEnabled(std::string_view name) { return scene().require<Widget>(name)->isEnabled(); }

    GameSettingsManager gameSettings;
    PlayerProgressManager player{gameSettings, nullptr, false};
    LevelAssetsManager assets{gameSettings.getGameplaySettings()};
    SoundEngine sounds{assets, player};
    SpinSettingsManager timing;
    HudLayer* hud = scene().add<HudLayer>(player, sounds, gameSettings, timing);
};

TEST_F(HudLayerTest, ABetUpdatedDuringTheSequenceLeavesItsControlsLocked) {
    hud->enableButtonsOnSpinEnded(false);
    EXPECT_TRUE(hud->isMaxBetBtnSelected());

    // After the star level rises the bet no longer counts as the maximum, so updateBet has to
    // change the checkbox, and that must not unlock it.
    player.updatePlayerStarLevel(20);
    hud->updateBet();
    EXPECT_FALSE(hud->isMaxBetBtnSelected());
    for (const char* control : {"btnBetPlus", "btnBetMinus", "maxBetCheckbox"})
        EXPECT_FALSE(isEnabled(control)) << control;

    hud->enableButtonsOnSpinEnded(true);
    for (const char* control : {"btnBetPlus", "btnBetMinus", "maxBetCheckbox"})
        EXPECT_TRUE(isEnabled(control)) << control;
}

TEST_F(HudLayerTest, AutoSpinThatIsResetUnderTheFingerStaysOff) {
    int presses = 0;
    const auto counting = listen(kSpinButtonPressed, kDefaultPriority, [&] { ++presses; });
    const Node* button = scene().require("btnSpin");
    const Vec2 center = button->toWorld(button->size().center());
    dispatchTouch(TouchPhase::Began, center);
    wait(3);
    ASSERT_TRUE(hud->isAutoSpinActivated());

    // The reset comes while the finger is still down, so lifting it must neither turn auto spin
    // back on nor count as a second press.
    dispatch(kResetSpinButton);
    dispatchTouch(TouchPhase::Ended, center);
    wait(3);
    EXPECT_FALSE(hud->isAutoSpinActivated());
    EXPECT_EQ(presses, 1);
}

// Experience that the rubies bring shows as the first gem of each lands; with no ruby there is nothing to show.
TEST_F(HudLayerTest, TheBarMovesWhenARubysFirstGemLands) {
    const auto* bar = scene().require<LoadingBar>("rubyProgressBar");
    const double before = bar->percent();
    const float xp = gameSettings.getXpLimitForStar(player.getStars()) / 2;
    hud->playRubyTileXpCollectAnimations({}, player.getStars(), xp);
    wait(1.5);
    EXPECT_EQ(bar->percent(), before);

    // The first gem lands between 0.75 s and 0.95 s after the call, so the bar stands still at the
    // first check and has moved at the second.
    hud->playRubyTileXpCollectAnimations({Rect{{900, 500}, {200, 200}}}, player.getStars(), xp);
    wait(0.75);
    EXPECT_EQ(bar->percent(), before);
    wait(0.2);
    EXPECT_GT(bar->percent(), before);
}

} // namespace
