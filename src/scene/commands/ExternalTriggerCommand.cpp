/*
 * Takes a pending trigger from question to prepared level. The start asks through the free spin
 * popup, a yes asks LevelConfigHandler to open the level, and the result comes back to
 * onLevelPrepared(). A loader that waits too long ends the step earlier through onLevelGivenUp(),
 * and m_isLevelGivenUp then makes the late result do nothing.
 */
#include "scene/commands/ExternalTriggerCommand.h"

#include "core/common/ViewManager.h"
#include "core/popups/DownloadPopups.h"
#include "features/freespins/FreeSpinsHandler.h"
#include "scene/commands/DownloadFailedPopup.h"
#include "services/catalogue/LevelConfigHandler.h"
#include "slotengine/modes/ExternalTriggerManager.h"
#include "slotengine/player/PlayerProgressManager.h"

namespace zx {

using engine::whileAlive;

ExternalTriggerCommand::ExternalTriggerCommand(ExternalTriggerManager& triggers, const PlayerProgressManager& player,
                                               LevelCallback onLevelReady)
    : m_triggers(triggers), m_player(player), m_onLevelReady(std::move(onLevelReady)) {}

void ExternalTriggerCommand::virtualStart() {
    if (!m_triggers.hasPendingTrigger())
        return complete();
    FreeSpinsHandler::showFreeSpinWithData(getUnhandledTriggerPopupData(),
                                           whileAlive(this, [this](bool accepted) { onAnswer(accepted); }));
}

IFreeSpinsPopup::PopupData ExternalTriggerCommand::getUnhandledTriggerPopupData() const {
    // Dereferences the pending trigger, so it may be called only after hasPendingTrigger() has
    // said yes, as virtualStart() does.
    const GameModeProperties& properties = m_triggers.getPendingTrigger()->properties;
    const auto* spins = findProperty<FreeSpinCountProperty>(properties);
    const auto* bet = findProperty<FixedBetProperty>(properties);
    // A property that the trigger lacks becomes 0: one with 10 free spins and no fixed bet gives a
    // count of 10 and a total bet of 0.
    return {.freeSpinCount = spins ? spins->value : 0,
            .levelIndex = m_triggers.getPendingLevelIndex(),
            .totalBet = bet ? bet->bet : 0};
}

void ExternalTriggerCommand::onAnswer(bool accepted) {
    if (!accepted) {
        // A declined trigger is dropped, or the same gift would still be pending afterwards.
        m_triggers.clear();
        return complete();
    }
    // The loader appears only when something must be downloaded, so a level that is already
    // installed opens without it.
    const auto onChecked = [this](int, bool downloadNeeded) {
        if (downloadNeeded)
            showLoader();
    };
    const auto onReady = [this](int levelIndex, bool ready, bool) { onLevelPrepared(levelIndex, ready); };
    LevelConfigHandler::openAndStartLevel(m_triggers.getPendingLevelIndex(), m_player.getStars(), nullptr, onChecked,
                                          whileAlive(this, onReady));
}

void ExternalTriggerCommand::onLevelPrepared(int levelIndex, bool ready) {
    // The step has already completed and the trigger is gone, so a late result must neither open
    // the level nor complete again.
    if (m_isLevelGivenUp)
        return;
    if (ready) {
        m_onLevelReady(levelIndex);
    } else {
        m_triggers.clear();
        showDownloadFailedPopup(levelIndex);
    }
    // Reached also when no loader was shown, because the level needed no download.
    hideLoader();
    complete();
}

// The download goes on, and installs the machine for later; the trigger is dropped as after a failure.
void ExternalTriggerCommand::onLevelGivenUp() {
    m_isLevelGivenUp = true;
    m_triggers.clear();
    ViewManager::showPopup(createSlowDownloadPopup());
    complete();
}

void ExternalTriggerCommand::showLoader() {
    m_loader.show(ViewManager::getPopupLayer(), {.timeoutSeconds = LoadingWait::kDownloadTimeoutSeconds,
                                                 .consumeBackKey = true,
                                                 .onGiveUp = [this] { onLevelGivenUp(); }});
}

void ExternalTriggerCommand::hideLoader() {
    m_loader.end();
}

} // namespace zx
