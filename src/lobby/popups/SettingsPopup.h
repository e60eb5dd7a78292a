#pragma once

#include "core/popups/ModalLayer.h"

namespace zx {

// Switches the sound effects and the music on and off.
class SettingsPopup final : public ModalLayer {
public:
    static SettingsPopup* create(Callback onClosed);
    explicit SettingsPopup(Callback onClosed);

private:
    void initSwitch(std::string_view name, float volume, void (*setVolume)(float));
};

} // namespace zx
