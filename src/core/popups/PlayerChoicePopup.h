#pragma once

#include "core/popups/ModalLayer.h"

namespace zx {

enum class PlayerTypeChoice { Casual = 0, Casino = 1, Closed = 2 };

// Asks the player whether they want the casual or the casino style of play. It is hidden until it is shown.
class PlayerChoicePopup : public ModalLayer {
public:
    // Told once, when the screen has gone.
    using ChoiceCallback = std::function<void(PlayerTypeChoice)>;

    static PlayerChoicePopup* create(ChoiceCallback onChoice);
    explicit PlayerChoicePopup(ChoiceCallback onChoice);

    // Silences the level.
    void show();
    void hide(PlayerTypeChoice choice, std::string_view animation);

private:
    struct Option;

    void initChoiceButtons();
    void initChoiceButton(const Option& option);
    void choose(const Option& option);
    void setSelectedModeText(const Option& option);
    void playChoiceSoundAfterDelay();

    ChoiceCallback m_onChoice;
};

} // namespace zx
