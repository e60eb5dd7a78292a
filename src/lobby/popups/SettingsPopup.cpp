/*
 * Connects two check boxes to the volumes held by SoundsHandler, which are read once when the
 * popup is built and written at each toggle.
 */
#include "lobby/popups/SettingsPopup.h"

#include "core/sound/SoundsHandler.h"
#include "engine/ui/Button.h"

namespace zx {

SettingsPopup* SettingsPopup::create(Callback onClosed) {
    return engine::create<SettingsPopup>(std::move(onClosed));
}

SettingsPopup::SettingsPopup(Callback onClosed) : ModalLayer("SettingsPopup.csb", {.answersWhileAppearing = true}) {
    initSwitch("soundCheckbox", SoundsHandler::getSoundVolume(), SoundsHandler::setSoundVolume);
    initSwitch("musicCheckbox", SoundsHandler::getMusicVolume(), SoundsHandler::setMusicVolume);
    onCloseButton("closeButton", [this, onClosed = std::move(onClosed)] { close(onClosed); });
}

void SettingsPopup::initSwitch(std::string_view name, float volume, void (*setVolume)(float)) {
    auto* checkBox = require<engine::CheckBox>(name);
    // Any volume above 0 counts as on. A volume of 0.3 shows as on, and switching it off and on
    // again gives 1.0.
    checkBox->setSelected(volume > 0);
    checkBox->setToggleCallback([setVolume](bool isOn) {
        // Played before the change, so the click starts at the old volume.
        SoundsHandler::playButtonClickSfx();
        setVolume(isOn ? 1.0f : 0.0f);
    });
}

} // namespace zx
