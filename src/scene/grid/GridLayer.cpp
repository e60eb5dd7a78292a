/*
 * Plays a spin on the reels from start to rest. startSpin() sets them turning and arms a timer,
 * after which stopSpin() lines up a delayed stop for each reel still turning; fastStopAllReels()
 * asks for a quicker line instead. onSpinlineStopped() counts the landings, moves the tension
 * display along and, after the last, runs the nudges before kSpinEnded goes out. The status, the
 * fast-stop flag and the landing count carry the state between these callbacks. The rest builds
 * the layers, looks up items and positions, and scales the machine for a banner.
 */
#include "scene/grid/GridLayer.h"

#include "core/common/AppEvents.h"
#include "core/sound/SoundsHandler.h"
#include "engine/actions/Actions.h"
#include "engine/input/Input.h"
#include "scene/grid/GridAnimationManager.h"
#include "scene/grid/LevelAnimationManager.h"
#include "scene/grid/SpinLineFactory.h"
#include "scene/sound/SoundEngine.h"
#include "slotengine/level/assets/SpinSettingsManager.h"
#include "slotengine/spin/Spinner.h"

namespace zx {

using namespace engine;

namespace {

constexpr std::string_view kStopTimer = "stopSpin";
constexpr double kTensionDelay = 3;

// Every machine's cabinet keeps within these, in its layout's space.
constexpr Vec2 kCabinetTop{1024, 1025};
constexpr double kCabinetHeight = 800;

// Clipped above and below as the reels are, with room at the sides for what swells beyond its cell.
Node* addTileLayer(const SlotGridStructure& structure) {
    // Half a cell is added on either side: with cells 200 wide, the window starts 100 further left
    // and grows by 200.
    Rect window = structure.getBounds();
    window.origin.x -= structure.getCellSize().width / 2;
    window.size.width += structure.getCellSize().width;
    return addClippedLayer(structure.getLayout(), window);
}

} // namespace

// The members are initialised in the order of their declaration, which the code relies on twice:
// the context must exist before getStructure() is used, and the layers are added from the back to
// the front.
GridLayer::GridLayer(std::unique_ptr<GridContext> context, GridAnimationManager& gridAnimations,
                     LevelAnimationManager& levelAnimations, bool tapToSpin)
    : m_context(std::move(context)),
      m_gridAnimations(gridAnimations),
      m_levelAnimations(levelAnimations),
      m_reels(SpinLineFactory(*m_context).generateSpinlines()),
      m_expansionLayer(getStructure().getLayout().add<Node>()),
      m_tapTileLayer(addTileLayer(getStructure())),
      m_stickies(*m_context, m_reels, *addTileLayer(getStructure())),
      m_customAnimationLayer(addTileLayer(getStructure())),
      m_topLayer(getStructure().getLayout().add<Node>()) {
    m_levelAnimations.startAllIldeAnimations();
    m_context->spinner.getTensionDetector().setEnabled(m_context->assets->isTensionEnabled);
    if (m_context->assets->teaserStripMultiplier > 1)
        m_context->spinner.setTeaserStripMultiplier(m_context->assets->teaserStripMultiplier);

    keep(listen(kSpinLineStopped, kDefaultPriority, [this] { onSpinlineStopped(); }));
    if (tapToSpin)
        keep(listenToTouches(this, {.began = [this](const Touch& touch) {
                                 if (!isLocationInGridBoundingBox(touch.position))
                                     return false;
                                 // A tap within the grid is claimed whatever the status, but it is
                                 // only announced while the reels are at rest.
                                 if (m_status == GridStatus::Idle)
                                     dispatch(kGridTouched);
                                 return true;
                             }}));
    addStickyTileViews(true);
}

// The animation managers outlast the level, and must let go of its nodes.
GridLayer::~GridLayer() {
    m_gridAnimations.clearSpinItemToSpineAnimationMapping();
    hideAllWinAnimations();
    hideAllWinBorderAnimations();
    m_levelAnimations.reset();
}

void GridLayer::clearAnimationsAndStopSounds() {
    m_gridAnimations.clearSpinItemToSpineAnimationMapping();
    hideAllWinAnimations();
    hideAllWinBorderAnimations();
    showCustomAnimationTileInBackground();
    m_backgroundItems.clear();
    lightAllReels();
    // The sticky tiles' layer is left out, so their views stay, and the top layer is emptied by
    // updateTensionDisplay().
    for (Node* layer : {m_expansionLayer, m_tapTileLayer, m_customAnimationLayer})
        layer->removeAllChildren();
    stopCustomSounds();
}

void GridLayer::startSpin() {
    m_stickies.updateStickyTiles();
    m_levelAnimations.stopPlayingAnimationsAndStartReelSpinsAnimations();
    for (SpinLine* reel : m_reels)
        reel->startSpin();
    m_status = GridStatus::Spinning;
    m_isFastStopping = false;
    timers().once(kStopTimer, m_context->spinSettings.getDelayBeforeFirstReelStopping(), [this] { stopSpin(); });
}

void GridLayer::fastStopAllReels() {
    // The exchange sets the flag and tells whether it was set already, so a second request in the
    // same spin does nothing. An idle grid returns before the flag is touched.
    if (m_status == GridStatus::Idle || std::exchange(m_isFastStopping, true))
        return;
    m_status = GridStatus::Stopping;
    timers().once(kStopTimer, 0, [this] { fastStopSpin(); });
}

// The last reel may have come to rest since the request.
void GridLayer::fastStopSpin() {
    if (m_status != GridStatus::Idle)
        stopSpin();
}

// Schedules the stops of the reels that are still turning, from left to right.
void GridLayer::stopSpin() {
    m_status = GridStatus::Stopping;
    const SpinSettingsManager& settings = m_context->spinSettings;
    double delay =
        m_isFastStopping ? settings.getDelayBetweenEachReelFastStopping() : settings.getDelayBetweenEachReelStopping();

    std::vector<ActionRef> stops;
    for (int index = 0; index < getReelCount(); ++index) {
        SpinLine* reel = m_reels[index];
        // A fast stop can come here when some reels have already landed, and those need no further
        // stop.
        if (reel->isStopped())
            continue;
        if (isTensionSequenceEnabled(index))
            delay = kTensionDelay;
        // The delays add up, as the stops run in sequence. With 0.3 s between reels they fall at
        // 0.3, 0.6 and 0.9 s from now; with tension from reel 2 on, the third falls at 3.6 s.
        stops.push_back(act::after(delay, [reel] { reel->stopSpin(); }));
    }
    // An earlier line of stops is dropped first, so that it does not run alongside the new one.
    stopAction(m_stopSequence);
    m_stopSequence = runAction(act::sequence(std::move(stops)));
}

bool GridLayer::isTensionSequenceEnabled(int reel) const {
    // A negative start means that the spin has no tension. With a start of 3, reels 3 and up are
    // slowed, unless a fast stop was asked for.
    const int startReel = m_context->spinner.getTensionDetector().getStartReelPosition();
    return m_context->assets->isTensionEnabled && !m_isFastStopping && startReel >= 0 && reel >= startReel;
}

void GridLayer::onSpinlineStopped() {
    // Reels stop from left to right, so the count of landed reels is also the index of the next
    // one, and the count less one is the reel that has just landed.
    updateTensionDisplay(++m_stoppedReels);
    m_levelAnimations.startReelStopAnimationSequence(m_stoppedReels - 1);
    if (m_stoppedReels < getReelCount())
        return;

    m_stoppedReels = 0;
    // Stops that a fast stop left for reels which had landed by then must not reach into the next spin.
    stopAction(m_stopSequence);
    runNudgeActions([this] {
        // Idle is set before the event goes out, so a listener that starts the next spin at once
        // does not have its status overwritten. Until the nudges are over, the grid does not count
        // as idle.
        m_status = GridStatus::Idle;
        dispatch(kSpinEnded);
    });
}

void GridLayer::updateTensionDisplay(int nextReel) {
    const SoundEngine::Names& names = m_context->sounds.getNames();
    m_topLayer->removeAllChildren();
    SoundsHandler::stopSfx(names.tensionStart);
    if (!isTensionSequenceEnabled(nextReel))
        return lightAllReels();

    // The next reel stays lit and those after it are shaded. With five reels and tension from reel
    // 3, the third landing shades only reel 4, and the fourth shades none.
    shadeReelsFrom(nextReel + 1);
    // The finish sound belongs to a tension reel that has landed, and on the first call with
    // tension none has.
    if (nextReel != m_context->spinner.getTensionDetector().getStartReelPosition())
        SoundsHandler::playSfx(names.tensionFinish);
    // After the last landing the index equals the number of reels, so there is no reel left to
    // decorate.
    if (nextReel < getReelCount()) {
        const SpinLine& reel = *m_reels[nextReel];
        // The animation is picked by the reel's height: a reel of three rows plays "loop_3".
        m_gridAnimations.createSkeletonAnimation(m_context->assets->tensionSequenceFile, reel.getReelCenterPosition(),
                                                 m_topLayer, -1, fmt::format("loop_{}", reel.getRowCount()), true);
        SoundsHandler::playSfx(names.tensionStart);
    }
}

void GridLayer::runNudgeActions(const std::function<void()>& onDone) {
    if (!m_context->spinner.getNudger().isAnyReelNudged())
        return onDone();

    const auto playSound = [this] { SoundsHandler::playSfx(m_context->sounds.getNames().reelNudge); };
    runAction(act::sequence({act::call(playSound), getReelNudgeAction(), act::call(onDone)}));
}

ActionRef GridLayer::getReelNudgeAction() const {
    std::vector<ActionRef> nudges;
    nudges.reserve(m_reels.size());
    for (SpinLine* reel : m_reels)
        nudges.push_back(reel->getNudgeAction());
    // The nudges run together, so the action lasts as long as the longest of them.
    return act::spawn(std::move(nudges));
}

SpinItem* GridLayer::getSpinItemAtPosition(TilePosition position) const {
    SpinItem* sticky = m_stickies.getSpinItemAt(position);
    return sticky ? sticky : getSpinItem(position.reel, position.row);
}

SpinItem* GridLayer::getSpinItem(int reel, int row) const {
    return reel >= 0 && reel < getReelCount() ? m_reels[reel]->getSpinItemByRow(row) : nullptr;
}

Vec2 GridLayer::getTileGlobalPosition(TilePosition position) const {
    return getStructure().getLayout().toWorld(getStructure().getCellCenter(position));
}

Vec2 GridLayer::getCustomAnimationPosition(TilePosition position) const {
    const SpinItem* item = getSpinItemAtPosition(position);
    // A sticky view may still be on its way to its cell.
    if (!item || item->getHeight() == 1)
        return getStructure().getCellCenter(position);
    // A tall item is centred on its own node rather than on the cell asked for, so each of its
    // rows gives the same point.
    return getStructure().getLayout().toLocal(item->toWorld(item->size().center()));
}

bool GridLayer::isLocationInGridBoundingBox(Vec2 worldLocation) const {
    return getStructure().getBounds().contains(getStructure().getLayout().toLocal(worldLocation));
}

void GridLayer::adjustForBannerView(Vec2 offset) {
    // An offset of 200 gives 1 - 200 / 800 = 0.75. From 400 upwards the scale stays at 0.5, and an
    // offset of zero or below restores full size.
    const double scale = 1 - std::clamp(offset.y / kCabinetHeight, 0.0, 0.5);
    // The parts already carry the previous scale, so only the ratio is applied. Going from 0.75
    // back to 1 multiplies by 1.33, and calling twice with the same offset changes nothing.
    const double change = scale / std::exchange(m_machineScale, scale);
    for (Node* part : getStructure().getLayout().parent()->children()) {
        if (part->name() == "scenery")
            continue;
        // Distances from the top shrink along with the parts: at 0.75, a part 400 below the top
        // moves to 300 below it, so the parts keep their arrangement.
        part->setPosition(kCabinetTop + (part->position() - kCabinetTop) * change);
        part->setScale(part->scale() * change);
    }
}

} // namespace zx
