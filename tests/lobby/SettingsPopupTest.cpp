/*
 * Drives the settings popup through its two checkboxes and the back key. Each checkbox must change
 * its own volume: sound goes from 0 to 1 while music stays at 0.4.
 */
#include "lobby/popups/SettingsPopup.h"

#include "engine/ui/Button.h"
#include "support/GameTest.h"

namespace zx {
namespace {

using SettingsPopupTest = testing_support::GameTest;

TEST_F(SettingsPopupTest, SwitchesFollowAndSetTheirOwnVolume) {
    SoundsHandler::setSoundVolume(0);
    SoundsHandler::setMusicVolume(0.4f);
    int closes = 0;
    ViewManager::showPopup(SettingsPopup::create([&] { ++closes; }));
    wait(1);

    tapOn("soundCheckbox");
    EXPECT_EQ(SoundsHandler::getSoundVolume(), 1);
    EXPECT_FLOAT_EQ(SoundsHandler::getMusicVolume(), 0.4f);
    tapOn("musicCheckbox");
    EXPECT_EQ(SoundsHandler::getMusicVolume(), 0);

    // The second press comes before the popup has had time to leave, and must not report another
    // close.
    pressBack();
    pressBack();
    wait(1);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(popupCount(), 0);
}

} // namespace
} // namespace zx
