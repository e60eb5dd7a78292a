/*
 * Offers two styles of play and a way to decline, and reports the outcome through one callback.
 * Each Option ties a choice to its button, texts and exit animation. Whatever the player presses
 * ends in hide, which plays the matching exit and reports the choice just before the popup leaves
 * its parent.
 */
#include "core/popups/PlayerChoicePopup.h"

#include "core/common/Ui.h"
#include "core/localization/LocalizationHandler.h"
#include "core/sound/SoundsHandler.h"

namespace zx {

// The views point at string literals, so the copy that a button's callback keeps stays valid.
struct PlayerChoicePopup::Option {
    PlayerTypeChoice choice;
    std::string_view button;
    std::string_view nameLabel;
    std::string_view nameKey;
    std::string_view descriptionLabel;
    std::string_view descriptionKey;
    std::string_view activatedKey;
    std::string_view exit;
};

PlayerChoicePopup* PlayerChoicePopup::create(ChoiceCallback onChoice) {
    return engine::create<PlayerChoicePopup>(std::move(onChoice));
}

PlayerChoicePopup::PlayerChoicePopup(ChoiceCallback onChoice)
    : ModalLayer("CasualVsCasino.csb", {.appear = "Appear", .idle = "Idle", .answersWhileAppearing = true}),
      m_onChoice(std::move(onChoice)) {
    ui::setText(this, "Header/txtHeader", localized("PLAYER_TYPE_CHOICE_HEADER"));
    initChoiceButtons();

    // The back key is wired apart from the button because onCloseButton would give it the click
    // sound as well.
    const auto decline = [this] { hide(PlayerTypeChoice::Closed, "Disappear"); };
    onButton("closeButton", decline);
    onBackKey(decline);
    setVisible(false);
}

void PlayerChoicePopup::initChoiceButtons() {
    initChoiceButton({PlayerTypeChoice::Casual, "Casual/BGImage", "txtCasual", "PLAYER_TYPE_CHOICE_CASUAL",
                      "txtDescForCasual", "PLAYER_TYPE_CHOICE_CASUAL_DESC", "PLAYER_TYPE_CHOICE_CASUAL_ACTIVATED",
                      "CasualDisappear"});
    initChoiceButton({PlayerTypeChoice::Casino, "Casino/BGImage", "txtCasino", "PLAYER_TYPE_CHOICE_CASINO",
                      "txtDescForCasino", "PLAYER_TYPE_CHOICE_CASINO_DESC", "PLAYER_TYPE_CHOICE_CASINO_ACTIVATED",
                      "CasinoDisappear"});
}

void PlayerChoicePopup::show() {
    // The base constructor has already started the appear section while the popup was hidden, so
    // it is played afresh here.
    appear();
    // This must come before the start sound, which it would otherwise cut off.
    SoundsHandler::stopAll();
    SoundsHandler::playSfx("CasualVsCasinoScreen_Start_Sound");
    setVisible(true);
}

void PlayerChoicePopup::hide(PlayerTypeChoice choice, std::string_view animation) {
    // Only the first hide counts, so a second press during the exit cannot change the choice.
    closeWith(animation, [this, choice] { engine::invokeOnce(m_onChoice, choice); });
}

void PlayerChoicePopup::initChoiceButton(const Option& option) {
    ui::setText(this, option.nameLabel, localized(option.nameKey));
    ui::setText(this, option.descriptionLabel, localized(option.descriptionKey));
    // The button is silent because choosing plays a sound of its own.
    onSilentButton(option.button, [this, option] { choose(option); });
}

void PlayerChoicePopup::choose(const Option& option) {
    setSelectedModeText(option);
    playChoiceSoundAfterDelay();
    // Hiding comes last: if the layout lacked the exit section, the popup would close at once,
    // before the text and the delayed sound were set up.
    hide(option.choice, option.exit);
}

void PlayerChoicePopup::setSelectedModeText(const Option& option) {
    ui::setText(this, "ModeHeader/txtHeader", localized(option.activatedKey));
}

void PlayerChoicePopup::playChoiceSoundAfterDelay() {
    constexpr double kChoiceSoundDelay = 0.5;
    timers().after(kChoiceSoundDelay, [] { SoundsHandler::playSfx("CasualVsCasinoScreen_Option_Sound"); });
}

} // namespace zx
