/*
 * Implements the steps that surround a tap on a chest. TapTileCommand brings the chests out and
 * may hold up the sequence after a spin, while the other steps run in the manager's queue and call
 * back into the manager. The two sides meet through events: the manager announces the touch, the
 * end of the sequence and the moment it may be cancelled, and TapTileCommand listens.
 */
#include "scene/taptile/TapTileCommands.h"

#include "core/common/AppEvents.h"
#include "core/common/ViewManager.h"
#include "features/taptile/TapATileHandler.h"
#include "monetisation/ads/AdsHandler.h"
#include "monetisation/offers/SpecialOfferHandler.h"
#include "scene/taptile/TapTileLog.h"
#include "scene/taptile/TapTileManager.h"
#include "slotengine/modes/RespinManager.h"

#include <fmt/format.h>

namespace zx {

using namespace engine;

namespace {

constexpr double kSecondsToTap = 1.4;

} // namespace

TapTileStep::TapTileStep(std::string className, TapTileManager& tiles)
    : m_tiles(tiles), m_className(std::move(className)) {
    setName(m_className);
    log(" constructed");
}

void TapTileStep::log(std::string_view what) const {
    logTapTile(fmt::format("{}:{}{}", m_className, fmt::ptr(this), what));
}

void TapTileStep::virtualStart() {
    log(" start");
    run();
}

void TapTileStep::virtualCancel() {
    log(" cancel");
    // A step that never started has nothing to undo.
    if (isStarted())
        abandon();
}

void TapTileStep::finish() {
    log(" complete");
    complete();
}

std::function<void()> TapTileStep::finishing() {
    // An animation or advert can end after its step is gone, so the callback is tied to the step's
    // lifetime.
    return whileAlive(this, [this] { finish(); });
}

TapTileCommand::TapTileCommand(TapTileManager& tiles, const RespinManager& respin)
    : TapTileStep("TapTileCommand", tiles), m_respin(respin) {
    setCancellable(true);
}

void TapTileCommand::run() {
    // Checked before the chests come out, so that no tap is invited when it calls for a video and
    // none is available.
    if (TapATileHandler::getInstance()->shouldShowVideo() && !AdsHandler::isVideoAdFill()) {
        log("no VideoAd");
        return finish();
    }
    m_tiles.start();
    // Outside automatic play the chests stay out and this step completes at once; a later tap runs
    // wholly in the manager's queue.
    if (!m_respin.isRespinNeeded()) {
        log("is not in AutoSpin");
        return finish();
    }
    m_timeout.after(kSecondsToTap, [this] { delayBeforeTimeout(); });
    m_listeners += listen(kTapTileTouched, kDefaultPriority, [this] { onTapTileTouched(); });
}

// The timeout has to be stopped here, or it would fire 1.4 seconds after the start and take down
// the chest being opened. From now on the step waits for the sequence and cannot be cancelled
// until the manager allows it.
void TapTileCommand::onTapTileTouched() {
    removeEventListeners();
    stopDelayBeforeTimeoutAction();
    setCancellable(false);
    m_listeners += listen(kTapTileSequenceComplete, kDefaultPriority, [this] { onTapTileSequenceComplete(); });
    m_listeners += listen(kTapTileCanCancel, kDefaultPriority, [this] { onTapTileCanCancel(); });
}

void TapTileCommand::onTapTileSequenceComplete() {
    // The manager sends this event when the reward begins and again at the very end. Dropping the
    // listeners first keeps the step from completing twice.
    removeEventListeners();
    finish();
}

void TapTileCommand::delayBeforeTimeout() {
    // Nobody tapped in time, so the chests are cleared away before the sequence moves on.
    abandon();
    finish();
}

void TapTileCommand::abandon() {
    removeEventListeners();
    stopDelayBeforeTimeoutAction();
    m_tiles.stop();
}

void UpdateBlockerCommand::run() {
    log(fmt::format(" Start/Complete m_isBlocked:{}", m_isBlocked));
    if (m_isBlocked)
        m_tiles.addTouchBlocker();
    else
        m_tiles.removeTouchBlocker();
    // Not finish, since the line logged above already covers both start and completion.
    complete();
}

void ShowTileTappedAnimationCommand::run() {
    m_tiles.displayTappedAnimation(finishing());
}

void ShowVideoAdCommand::run() {
    // Both callbacks finish the step, so either outcome leads on to the reward.
    if (!m_video.show(AdKind::Video, ViewManager::getPopupLayer(), finishing(), finishing()))
        finish();
}

void ShowTileRewardAnimationCommand::run() {
    const RewardType type = TapATileHandler::getInstance()->chooseRewardType();
    if (type == RewardType::SpecialOffer)
        return showSpecialOffer();
    m_tiles.displayRewardAnimation(type, finishing());
    setCancellable(true);
}

void ShowTileRewardAnimationCommand::abandon() {
    m_tiles.hideTappedTileCurrentAnimation();
}

void ShowTileRewardAnimationCommand::showSpecialOffer() {
    // Registered before the dialog is asked for, because a refusal can arrive during that call.
    // The isCompleted check below then prevents a second ending.
    m_offerResult.addSpecialOfferResultCallback([this](const sOfferResponseData&) { onOfferEnded(); });
    const SpecialOfferType offer = TapATileHandler::getInstance()->getSpecialOffer();
    // A refusal has usually been heard by now.
    if (!SpecialOfferHandler::showOfferDialog(ViewManager::getPopupLayer(), offer, true) && !isCompleted())
        onOfferEnded();
}

void ShowTileRewardAnimationCommand::onOfferEnded() {
    // Removed first, so a further result cannot end the step again.
    m_offerResult.removeSpecialOfferResultCallback();
    m_tiles.completeSpecialOfferSequence();
    finish();
}

void MakeTapTileCancellableCommand::run() {
    m_tiles.makeTapTileCancellable();
    finish();
}

void CompleteTapTileSequenceCommand::run() {
    m_tiles.completeTappedTileSequence();
    finish();
}

} // namespace zx
