/*
 * Handles the offers around a spin: the placement on loading, the banner, the tap tiles and the
 * double win. The double win can be opened by a step of the post-spin queue, when a respin is due,
 * or by the player's touch on the button. Both go through show2xWin, which pays the wallet first
 * and then brings the scene's totals up to date.
 */
#include "scene/GameScene.h"

#include "core/common/AppEvents.h"
#include "engine/graph/Stage.h"
#include "monetisation/doublewin/Module2xWinHandler.h"
#include "monetisation/placements/PlacementHandler.h"
#include "scene/LevelServices.h"
#include "scene/commands/Module2xTriggerCommand.h"
#include "scene/hud/HudLayer.h"
#include "scene/hud/PopupLayer.h"
#include "scene/sound/SoundEngine.h"
#include "slotengine/player/PlayerProgressManager.h"

namespace zx {

using namespace engine;

namespace {

constexpr double kDoubleWinWait = 2;
// The tap tiles have had a wait of their own.
constexpr double kDoubleWinWaitAfterTapTiles = 0.4;

} // namespace

void GameScene::showOnLoadLevelPlacement() {
    if (!isInDefaultGameMode())
        return;
    // A sequence or a spin that is under way gives the controls back itself.
    const auto giveControlsBack = [this] {
        // The placement may be over while a spin runs, and enabling the buttons then would let the
        // player interfere with it.
        if (isIdle())
            m_hud.enableButtonsOnSpinEnded(true);
    };
    m_hud.enableButtonsOnSpinEnded(false);
    PlacementHandler::showPlacementAt("onLoadLevel", m_popupLayer, whileAlive(this, giveControlsBack));
}

void GameScene::startBanner() {
    const auto showWhenClear = [this] {
        // The layer is checked rather than the event trusted: with two popups open, closing one
        // leaves the other, and the banner stays hidden.
        if (isOnStage() && m_popupLayer->children().empty())
            m_banner.showBannerAd();
    };
    // The ratio turns frame units into scene units: a scene 750 high in a frame 1500 high gives
    // 0.5.
    m_banner.init(height() / stage().frameSize().height);
    showWhenClear();
    keep(listen(kPopupShown, kDefaultPriority, [this](Node*) { m_banner.hideBannerAd(); }));
    keep(listen(kPopupHidden, kDefaultPriority, [showWhenClear](Node*) { showWhenClear(); }));
    keep(listen(kInAppPurchaseDone, kDefaultPriority, [this](const std::string&) { m_banner.hideBannerAd(); }));
}

void GameScene::addTapTileCommandToCommandQueue() {
    if (!m_level.spinner.getTapTilePositionsContainer().empty())
        addStep(m_commands.createTapTileCommand(m_tapTiles));
}

void GameScene::add2xButtonSequenceToCommandQueue() {
    if (m_level.outcome.getCurrentSpinWinCredits() <= 0)
        return;
    addStep("add2xButtonCommand", [this] { m_hud.show2xWinButton(); });

    const bool hasTapTiles = !m_level.spinner.getTapTilePositionsContainer().empty();
    const auto step =
        CommandFactory::create2xTriggerCommand([this](const std::function<void()>& onPaid) { show2xWin(onPaid); },
                                               hasTapTiles ? kDoubleWinWaitAfterTapTiles : kDoubleWinWait);
    // Held weakly, so that lock() gives null once the step is gone.
    m_doubleWinStep = step;
    // Asked at the step's turn. When no respin is due the queue does not wait here, and the button
    // is left to the player.
    addStep(step, [this] { return m_level.respin.isRespinNeeded(); });
}

void GameScene::x2WinButtonTouched() {
    // The step goes on listening when auto-spin is switched off during its wait.
    const auto step = m_doubleWinStep.lock();
    // While a respin is due or the step is listening, the touch is left to the step, or the offer
    // could open twice.
    if (!m_level.respin.isRespinNeeded() && !(step && step->isListening()))
        show2xWin({});
}

void GameScene::show2xWin(const std::function<void()>& onPaid) {
    m_level.sounds.stopSpinMusic();
    // The wallet outlives the level, which the player may leave while a video loads.
    const auto pay = [&player = m_level.player, scene = WeakRef<GameScene>(this), onPaid](std::int64_t amount) {
        player.changeCreditsBy(amount, true, true);
        if (scene)
            scene->x2WinButtonCoinsCallback(amount);
        // Comes last, so that a waiting step goes on after the totals have been updated.
        invokeCopy(onPaid);
    };
    Module2xWinHandler::show2xWin(m_popupLayer, m_level.outcome.getCurrentSpinWinCredits(), pay, m_levelIndex);
}

void GameScene::x2WinButtonCoinsCallback(std::int64_t amount) {
    m_level.outcome.adjustCurrentSpinWinAmount(amount);
    // If a mode has just started or resumed, the current mode is no longer the one that won this
    // amount, so its total is left alone.
    if (!getTransitions().getStartingOrResumingTransition()) {
        m_level.outcome.adjustCurrentGameModeWinAmount(amount);
        m_hud.clearMessage();
    }
    m_hud.displayTotalWinAmount(m_level.outcome.getCurrentSpinWinCredits());
    if (amount > 0)
        m_hud.displayCoinFountain();
}

} // namespace zx
