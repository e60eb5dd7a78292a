/*
 * Puts chests over the tap tiles of a spin and carries a tap through to its reward. A touch that
 * hits a chest fills m_queue with steps, and these call back into the public methods here to open
 * the chest, pay and clean up. m_tappedSpinItem is set at the tap and stays set until
 * completeTappedTileSequence, and the methods in between rely on it. Events tell automatic play
 * how far the tap has come.
 */
#include "scene/taptile/TapTileManager.h"

#include "core/common/AppEvents.h"
#include "core/common/CommonModuleUtils.h"
#include "core/common/IconFlyAnimationEvent.h"
#include "core/common/TextUtils.h"
#include "core/common/ViewManager.h"
#include "core/sound/SoundsHandler.h"
#include "engine/actions/Actions.h"
#include "engine/input/Input.h"
#include "engine/ui/Label.h"
#include "features/taptile/TapATileHandler.h"
#include "scene/LevelServices.h"
#include "scene/grid/GridLayer.h"
#include "scene/hud/HudLayer.h"
#include "scene/sound/SoundEngine.h"
#include "scene/taptile/TapTileCommands.h"
#include "scene/taptile/TapTileLog.h"
#include "slotengine/player/PlayerProgressManager.h"

namespace zx {

using namespace engine;

namespace {

constexpr double kAmountPadding = 18;
constexpr double kAmountFadeSeconds = 0.5;
// On the plate at the foot of the chest.
constexpr Vec2 kAmountPosition{0, -76};

} // namespace

TapTileManager::TapTileManager(LevelServices& level, GridLayer& grid, HudLayer& hud)
    : m_level(level), m_grid(grid), m_hud(hud) {}

void TapTileManager::start() {
    startAnimations();
    // With no chest on the grid there is nothing to touch, so no listener is installed.
    if (!m_items.empty())
        addTouchEventListener();
}

void TapTileManager::addTouchEventListener() {
    m_touches = listenToTouches(&m_grid.getTapTileAnimationLayerMutator(),
                                {.began = [this](const Touch& touch) { return onTouch(touch.position); }});
}

void TapTileManager::reset() {
    removeTouchEventListener();
    stopTapTileTapMeSound();
    // Cancelling reaches the step that is running, which may then hide the chest it was animating.
    m_queue.cancel();
    m_items.clear();
}

void TapTileManager::stop() {
    // Must come before reset, which empties m_items: the removal walks that list to stop each
    // chest and show its tile again.
    removeAllAnimations();
    reset();
}

void TapTileManager::stopTapTileTapMeSound() const {
    SoundsHandler::stopSfx(m_level.sounds.getNames().tapTileStart);
}

void TapTileManager::startAnimations() {
    for (const TilePosition position : m_level.spinner.getTapTilePositionsContainer())
        displayStartAnimation(position);
    if (!m_items.empty())
        SoundsHandler::playSfx(m_level.sounds.getNames().tapTileStart);
}

void TapTileManager::displayStartAnimation(TilePosition position) {
    SpinItem* item = m_grid.getSpinItemAtPosition(position);
    // A position without an item gets no chest, so m_items never holds null.
    if (!item)
        return;
    Skeleton* chest = createTapTileAnimation(*item, position);
    // The opening clip plays once and hands over to the loop. Clearing the callback destroys this
    // lambda, so it has to be the last thing done in it.
    chest->setCompleteCallback([chest] {
        chest->play("loop", Playback::Loop);
        chest->setCompleteCallback({});
    });
    m_grid.addCustomAnimationTileInBackground(item);
    // getTappedChest finds the chest again through this mapping, and stopping the animation goes
    // by the item too.
    m_level.gridAnimations.mapSpinItemToSpineAnimation(item, chest);
    m_items.emplace_back(item);
}

Skeleton* TapTileManager::createTapTileAnimation(const SpinItem& item, TilePosition position) {
    Skeleton* chest = m_level.gridAnimations.createSkeletonAnimation(
        tapTileAnimationName, m_grid.getCustomAnimationPosition(position), &m_grid.getTapTileAnimationLayerMutator(),
        position.row, "start", false);
    chest->setName("tapTileChest");
    // Fits the chest to the cell: a cell 120 wide and an item 160 wide give a scale of 0.75.
    chest->setScale(m_grid.getStructure().getCellSize().width / item.width());
    return chest;
}

// With null, which matches no item, all chests go. The predicate does the removal itself, which
// works because erase_if calls it exactly once for each element.
void TapTileManager::removeAnimationsExcept(const SpinItem* kept) {
    std::erase_if(m_items, [this, kept](SpinItem* item) {
        if (item == kept)
            return false;
        m_level.gridAnimations.stopSpineAnimationOfSpinItem(item);
        item->setVisible(true);
        return true;
    });
}

// The result tells whether a chest was hit, even when the queue is still busy. In that case the
// touch is reported as a hit but starts no second sequence.
bool TapTileManager::onTouch(Vec2 location) {
    SpinItem* item = m_grid.isLocationInGridBoundingBox(location) ? detectTappedTile(location) : nullptr;
    if (item && m_queue.isEmpty())
        onTapTileTouched(item);
    return item != nullptr;
}

SpinItem* TapTileManager::detectTappedTile(Vec2 location) const {
    for (SpinItem* item : m_items)
        if (item->parent() && item->boundingBox().contains(item->parent()->toLocal(location)))
            return item;
    return nullptr;
}

void TapTileManager::onTapTileTouched(SpinItem* item) {
    stopTapTileTapMeSound();
    logTapTile(fmt::format("TapTileManager::onTapTileTouched() m_tappedSpinItem: {}", fmt::ptr(item)));
    m_tappedSpinItem = item;
    // Leaves the tapped item as the only one in m_items, so the other tiles reappear while this
    // chest opens.
    removeAnimationsExcept(item);
    m_hud.set2xButtonOpacity(false);

    // The blocker goes up before the first animation and comes down only after the reward step, so
    // it covers the video as well. Each step starts when the one before it completes, which makes
    // the order of these pushes the order of play.
    m_queue.push(std::make_shared<UpdateBlockerCommand>(*this, true));
    m_queue.push(std::make_shared<ShowTileTappedAnimationCommand>(*this));
    if (TapATileHandler::getInstance()->shouldShowVideo())
        m_queue.push(std::make_shared<ShowVideoAdCommand>(*this));
    m_queue.push(std::make_shared<ShowTileRewardAnimationCommand>(*this));
    m_queue.push(std::make_shared<UpdateBlockerCommand>(*this, false));
    m_queue.push(std::make_shared<MakeTapTileCancellableCommand>(*this));
    m_queue.push(std::make_shared<CompleteTapTileSequenceCommand>(*this));
    // First, or a sequence with nothing to wait for would end before anybody listened for its end.
    dispatch(kTapTileTouched);
    m_queue.start();
}

void TapTileManager::addTouchBlocker() {
    m_touchBlocker = ViewManager::getPopupLayer()->add<Layer>();
    m_touchBlocker->setName("tapTileBlocker");
    // The layer holds its own touch subscription, so removing the layer also ends the blocking.
    m_touchBlocker->keep(blockTouches(m_touchBlocker.get()));
}

void TapTileManager::removeTouchBlocker() {
    // Emptying the member makes a second call harmless, and the weak reference reads as null if
    // the layer has already gone.
    if (Node* blocker = std::exchange(m_touchBlocker, nullptr))
        blocker->removeFromParent();
}

Skeleton* TapTileManager::getTappedChest() const {
    return m_level.gridAnimations.getSpineAnimationForSpinItem(m_tappedSpinItem);
}

void TapTileManager::displayAnimationByName(std::string_view name, const Callback& onEnd) {
    Skeleton* chest = getTappedChest();
    // Without a chest the end is reported at once, or the step waiting for it would hold up the
    // queue for good.
    if (!chest)
        return onEnd();
    chest->setVisible(true);
    chest->play(name);
    chest->setCompleteCallback([chest, onEnd] {
        // Copied to a local because clearing the callback destroys this lambda and its captures.
        // The clearing comes before the call, so that a clip started by done keeps the callback it
        // sets.
        const Callback done = onEnd;
        chest->setCompleteCallback({});
        done();
    });
}

void TapTileManager::displayTappedAnimation(const Callback& onEnd) {
    logTapTile("TapTileManager::displayTappedAnimation function call.");
    SoundsHandler::playSfx(m_level.sounds.getNames().tapTileChestOpen);
    displayAnimationByName("taped", onEnd);
}

void TapTileManager::displayRewardAnimation(RewardType type, const Callback& onEnd) {
    logTapTile("TapTileManager::displayRewardAnimation function call.");
    // Automatic play need not wait for the coins to land.
    dispatch(kTapTileSequenceComplete);

    // Payment does not wait for the clip, so cancelling the step afterwards costs the player only
    // the animation.
    awardReward(type);
    SoundsHandler::playSfx(m_level.sounds.getNames().tapTileAfterVideo);
    // The clip can outlast the manager, hence the guard. When it ends, the chest is taken away
    // before the step is told.
    displayAnimationByName("reward", whileAlive(this, [this, onEnd] {
                               m_level.gridAnimations.stopSpineAnimationOfSpinItem(m_tappedSpinItem);
                               onEnd();
                           }));
}

void TapTileManager::awardReward(RewardType type) {
    // Any type other than gems is paid in coins. Special offers do not come this way, as their
    // step branches off earlier.
    const bool isGems = type == RewardType::Gems;
    propagateRewardAmountText(isGems ? awardGemReward() : awardCoinReward());
    IconFlyAnimationEvent(isGems ? Currency::Gems : Currency::Coins, m_tappedSpinItem->worldPosition()).dispatch();
    // The gems lie over the coins in the open chest.
    if (Node* gems = getTappedChest() ? getTappedChest()->find("gems") : nullptr)
        gems->setVisible(isGems);
}

std::int64_t TapTileManager::awardCoinReward() {
    // The fraction is cut off: a bet of 25 with a multiplier of 1.5 gives 37.5, and 37 is
    // credited. The same whole number is returned for the label.
    const auto amount = static_cast<std::int64_t>(static_cast<float>(m_level.player.getPlayerCurrentBet()) *
                                                  TapATileHandler::getInstance()->getCoinMultiplier());
    m_level.player.changeCreditsBy(amount, true, true);
    return amount;
}

std::int64_t TapTileManager::awardGemReward() {
    const std::int64_t amount = TapATileHandler::getInstance()->getGemReward();
    m_level.player.changeGemsBy(amount, true, true);
    return amount;
}

void TapTileManager::propagateRewardAmountText(std::int64_t amount) {
    Skeleton* chest = getTappedChest();
    if (!chest)
        return;
    // As a child of the chest, the label takes on its scale and disappears along with it.
    auto* label = chest->add<Label>("fonts/gold_big.fnt", TextUtils::formatWithCommas(amount));
    label->setName("tapTileAmount");
    label->setPosition(kAmountPosition);
    // The item is as large as a cell in the chest's own space.
    CommonModuleUtils::autofitString(label, m_tappedSpinItem->size(), kAmountPadding);
    // Starts fully transparent so that the fade has something to bring in.
    label->setOpacity(0);
    label->runAction(act::fadeIn(kAmountFadeSeconds));
}

void TapTileManager::hideTappedTileCurrentAnimation() {
    if (Skeleton* chest = getTappedChest()) {
        chest->setVisible(false);
        // Without this, the end of the hidden clip would still call back for a step that has been
        // cancelled.
        chest->setCompleteCallback({});
    }
}

// Takes the place of displayRewardAnimation when the reward is an offer: automatic play is
// released and the chest removed, but nothing is paid here and no reward clip plays.
void TapTileManager::completeSpecialOfferSequence() {
    dispatch(kTapTileSequenceComplete);
    SoundsHandler::playSfx(m_level.sounds.getNames().tapTileAfterVideo);
    m_level.gridAnimations.stopSpineAnimationOfSpinItem(m_tappedSpinItem);
}

void TapTileManager::makeTapTileCancellable() {
    // From here until the next start no touch is taken, so a new tap cannot begin while the old
    // one is being wound up.
    removeTouchEventListener();
    dispatch(kTapTileCanCancel);
}

void TapTileManager::completeTappedTileSequence() {
    m_hud.set2xButtonOpacity(true);
    // A tapped item must be set, as the result is used without a check. The member is already null
    // when the event goes out, so listeners find no tap in progress.
    std::exchange(m_tappedSpinItem, nullptr)->setVisible(true);
    dispatch(kTapTileSequenceComplete);
}

} // namespace zx
