/*
 * Asks for the player type on a spin for which the manager wants it, and otherwise completes at
 * once. A popup that is shown keeps the command open until its callback has recorded the choice.
 */
#include "scene/commands/PlayerTypeChoicePopupCommand.h"

#include "core/analytics/AnalyticsHandler.h"
#include "core/common/ViewManager.h"
#include "core/popups/PlayerChoicePopup.h"
#include "slotengine/steering/PlayerTypeManager.h"

namespace zx {

void PlayerTypeChoicePopupCommand::virtualStart() {
    if (!m_playerType.shouldPromptToChoosePlayerTypeInCurrentSpin())
        return complete();
    // Noted before the popup is attempted, so the prompt counts even when the view manager turns
    // the popup down.
    m_playerType.promptedToChoosePlayerType();
    AnalyticsHandler::postCustomEvent("DisplayPopupCasualCasino", "1");
    showPlayerTypeChoicePopup();
}

void PlayerTypeChoicePopupCommand::showPlayerTypeChoicePopup() {
    auto* popup = PlayerChoicePopup::create(
        engine::whileAlive(this, [this](PlayerTypeChoice choice) { onPlayerTypeChoice(choice); }));
    // A popup that was not shown reports no choice, so the command has to complete here instead.
    if (ViewManager::showPopup(popup))
        popup->show();
    else
        complete();
}

void PlayerTypeChoicePopupCommand::onPlayerTypeChoice(PlayerTypeChoice choice) {
    switch (choice) {
    case PlayerTypeChoice::Casual:
        AnalyticsHandler::postCustomEvent(PlayerTypeManager::analyticsEventCasualTapped, "1");
        m_playerType.choosePlayerTypeCasual();
        break;
    case PlayerTypeChoice::Casino:
        AnalyticsHandler::postCustomEvent(PlayerTypeManager::analyticsEventCasinoTapped, "1");
        m_playerType.choosePlayerTypeCasino();
        break;
    // Closing chooses no type, but still completes the command.
    case PlayerTypeChoice::Closed:
        AnalyticsHandler::postCustomEvent(PlayerTypeManager::analyticsEventClosed, "1");
        break;
    }
    complete();
}

} // namespace zx
