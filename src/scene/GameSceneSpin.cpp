/*
 * Carries one spin from the press of the button to the resting reels. A press reaches startSpin
 * through tryToSpin, which first checks that the bet can be met. startSpin clears the last spin,
 * takes the bet, computes and pays the result, and only then sets the reels turning, so what they
 * show is already settled. spinEnded does the closing work: it updates the graphics, counts the
 * spin and backs the player up. The steps share the managers in m_level, and the bet must be taken
 * before the result is computed, because takeBet stores the multipliers and opens the spin in the
 * outcome.
 */
#include "scene/GameScene.h"

#include "core/analytics/AnalyticsHandler.h"
#include "core/common/AppEvents.h"
#include "core/statistics/PlayerActionsManager.h"
#include "core/statistics/VersionFlag.h"
#include "engine/files/Settings.h"
#include "monetisation/offers/SpecialOfferHandler.h"
#include "scene/LevelServices.h"
#include "scene/grid/GridLayer.h"
#include "scene/hud/HudLayer.h"
#include "scene/hud/JackpotDisplay.h"
#include "scene/sound/SoundEngine.h"
#include "scene/wins/WinlineLayer.h"
#include "slotengine/player/PlayerProgressManager.h"
#include "slotengine/steering/PlayerTypeManager.h"
#include "slotengine/steering/RTPManager.h"

namespace zx {

using namespace engine;

namespace {

void logSpinRequest(std::string_view answer) {
    AnalyticsHandler::postCrashlyticsCustomLog(
        fmt::format("[TapTileLog] GameScene::spinButtonTouched CalledCase: {}", answer));
}

} // namespace

// One button stops the reels, skips a presentation or spins, whichever is due.
void GameScene::spinButtonTouched() {
    if (ViewManager::isSceneChanging())
        return;
    // The grid is asked before the queue, so a press while the reels turn stops them even if
    // commands are waiting. A new spin needs both an idle grid and an empty queue.
    if (m_gridLayer.getGridStatus() != GridStatus::Idle) {
        logSpinRequest("m_gridLayer->fastStopAllReels()");
        m_gridLayer.fastStopAllReels();
    } else if (m_commandQueue.isEmpty()) {
        logSpinRequest("tryToSpin()");
        tryToSpin();
    } else {
        logSpinRequest("m_commandQueue.cancel()");
        m_commandQueue.cancel();
    }
}

void GameScene::tryToSpin() {
    updateCrashlyticsSpinModeKey();
    if (VersionFlag::take(kFirstRunTimeToSpin.name))
        dispatch(kFirstRunTimeToSpin);
    // Credits equal to the bet are enough: 100 credits and a bet of 100 start a spin. Free spin
    // mode passes at any balance, since takeBet then charges 0.
    if (m_level.player.getCredits() >= m_level.player.getPlayerCurrentBet() || isInFreeSpinMode())
        return startSpin();

    dispatch(kResetSpinButton);
    if (m_level.player.haveCreditsForAnyValidBet())
        m_hud.showLowCoinsPopup();
    else
        dispatch(kOpenPurchaseMiniShop);
    // No spin has started, so no spin end will follow to give the buttons back; it has to happen
    // here.
    m_hud.enableButtonsOnSpinEnded(true);
}

void GameScene::startSpin() {
    // The exchange clears the flag as it reads it, so one forced free spin is written to the
    // settings once.
    if (std::exchange(m_isFreeSpinForced, false)) {
        settings().setBool("ForcedFreeSpinFlag", true);
        settings().flush();
    }
    clearLastSpin();

    // Read once and passed on, so that the charge, the statistics and the experience of this spin
    // rest on the same amount.
    const std::int64_t bet = m_level.player.getPlayerCurrentBet();
    takeBet(bet);
    m_gridLayer.addStickyTileViews(m_areStickiesFresh);
    computeAndPaySpin(bet);

    m_gridLayer.updateCurrentXpPerRuby(static_cast<int>(getXpPerRuby(bet)));
    m_gridLayer.startSpin();
    m_level.sounds.playSpinMusic();
    m_winAnimations.onStartSpin();
}

void GameScene::clearLastSpin() {
    m_jackpot->hideJackpotUI();
    m_hud.hide2xWinButton();
    m_hud.hideHigherBetPopup();
    m_tapTiles.reset();
    m_gridLayer.clearAnimationsAndStopSounds();
    // The cycle through the last spin's wins runs on the scene.
    stopAllActions();
    m_hud.enableButtonsOnSpinEnded(false);
    m_hud.displayDefaultTexts();
    m_hud.setSpinButtonText(false);
    m_winlines.hideAllWinlines();
}

// A free spin costs nothing, but counts and earns experience like any other.
void GameScene::takeBet(std::int64_t bet) {
    PlayerProgressManager& player = m_level.player;
    const auto mode = m_level.gameModes.getCurrentGameMode();
    // The mode and the offer multiply each other: a mode of 3 under an offer of 2 gives 6. A
    // product too large for the type stops at its limit instead of wrapping.
    m_level.outcome.setGameModeMultiplier(
        saturatingMultiply(mode->getMultiplier(), SpecialOfferHandler::getWinMultiplier()));
    player.setXpMultiplier(saturatingMultiply(mode->getXpMultiplier(), SpecialOfferHandler::getXpMultiplier()));
    // Must be read before addXpForSpin below, which may raise it.
    m_starsBeforeSpin = player.getStars();

    m_level.playerActions.addToUserSpinCount(m_levelIndex);
    m_level.playerActions.addToBetAmount(bet, m_levelIndex);
    m_level.outcome.spinIsStarting(bet, player.isNextBetAvailable());
    // With 1000 credits and a bet of 50 this leaves 950, or 1000 in free spin mode. Unlike the
    // win's, this change is announced at once.
    player.changeCreditsBy(isInFreeSpinMode() ? 0 : -bet, false, true);
    player.addXpForSpin(bet);
    m_hud.updateXp(player.getStars(), player.getXp());
}

// The win is saved at once but not announced: the HUD learns of it when the reels have stopped.
void GameScene::computeAndPaySpin(std::int64_t bet) {
    m_level.rigging.startSpin();
    m_level.playerType.startSpin();
    m_level.spinner.spin(m_level.rtp.getRewardMultiplier(), m_level.rigging.getRigType());
    // The option is used up only by a spin that was really rigged; otherwise it stays for a later
    // one.
    if (m_level.spinner.getRigger().isRigged())
        m_level.rigging.removeRiggedOption();

    if (const std::int64_t win = m_level.outcome.getCurrentSpinWinCredits(); win != 0) {
        m_level.player.changeCreditsBy(win, false, false);
        m_level.playerActions.addToWinAmount(win, m_levelIndex);
    }
    if (const int rubies = m_level.outcome.getCurrentSpinRubiesCount(); rubies != 0)
        m_level.player.addXpForRubies(rubies * bet);
}

void GameScene::spinEnded() {
    m_level.sounds.stopSpinMusicAfterDelay();
    updateGraphicsAfterSpin();
    // A new player is offered nothing before having played.
    if (m_level.player.getTotalSpins() == 0)
        showSpecialOfferButton();
    // Raised after the test above, which therefore sees 0 when the very first spin ends, and
    // before the backup, which then holds the new count.
    m_level.player.incrementTotalSpins();
    m_level.player.backupUser();
    m_hud.setSpinButtonText(true);
}

// The auto spin state matters only while a respin is needed; otherwise the key is "Default".
void GameScene::updateCrashlyticsSpinModeKey() const {
    const char* automatic = m_hud.isAutoSpinActivated() ? "AutoSpin" : "FreeSpin";
    AnalyticsHandler::setCrashlyticsCustomKey("SpinMode", m_level.respin.isRespinNeeded() ? automatic : "Default");
}

} // namespace zx
