/*
 * Shows what goes beyond the grid's resting symbols: expansions, symbol animations, win borders,
 * reel shading and the scenery of a game mode. A symbol's looping animation passes from
 * getItemToAnimate through createTileSpineAnimation to standInFor, which hides the item and lists
 * it in m_backgroundItems. An item on that list is refused by getItemToAnimate. Expansions come
 * from the spinner's win detector, which also tells whether a tall figure covers a reel, so that
 * covered symbols are not animated one by one.
 */
#include "scene/grid/GridLayer.h"

#include "core/analytics/AnalyticsHandler.h"
#include "core/sound/SoundsHandler.h"
#include "engine/actions/Actions.h"
#include "engine/animation/Layout.h"
#include "scene/grid/GridAnimationManager.h"
#include "scene/grid/LevelAnimationManager.h"
#include "scene/sound/SoundEngine.h"
#include "scene/wins/SlotAnimationBank.h"
#include "slotengine/spin/Spinner.h"

namespace zx {

using namespace engine;

namespace {

constexpr double kSecondsPerExpandedCell = 0.2;
constexpr Color kShadow{132, 122, 158};
constexpr double kTintSeconds = 0.2;

// A symbol three cells high gives "_3", so its loop is "loop_3"; one cell or less gives nothing
// and leaves the plain name.
std::string getCustomAnimationNameHeightPostfix(int height) {
    return height > 1 ? fmt::format("_{}", height) : "";
}

std::string getMultiplierPostfix(int multiplier) {
    return multiplier > 1 ? fmt::format("_x{}", multiplier) : "";
}

// Once the animation that is playing has completed, loops another.
void thenLoop(Skeleton* skeleton, const std::string& name, const std::function<void()>& onSwitch = {}) {
    skeleton->setCompleteCallback([skeleton, name, onSwitch] {
        // Removed before the loop starts, so that the end of a pass through the loop cannot start
        // it afresh and run onSwitch again.
        skeleton->setCompleteCallback(nullptr);
        skeleton->play(name, Playback::Loop);
        invokeCopy(onSwitch);
    });
}

} // namespace

// All expansions run side by side. The action covers the slides of single tiles in full, but just
// the start of a tall figure, which goes on through its own complete callback.
ActionRef GridLayer::getExpansionAction() {
    std::vector<ActionRef> expansions;
    for (const ExpandedTile& expansion : m_context->spinner.getWinDetector().getExpandedTileContainer())
        expansions.push_back(expansion.isSingle
                                 ? getExpandSingleTileAction(expansion)
                                 : act::after(0.01, [this, expansion] { expandNonSingleTile(expansion); }));
    return act::spawn(std::move(expansions));
}

SimulationTile GridLayer::getExpandingTile(const ExpandedTile& expansion) const {
    return {.tile = expansion.tile, .multiplier = getMultiplierValueOfTile(expansion.position)};
}

// Copies slide out from the tile, one to each row.
ActionRef GridLayer::getExpandSingleTileAction(const ExpandedTile& expansion) {
    const SimulationTile tile = getExpandingTile(expansion);
    const TilePosition origin = expansion.position;
    // Both lambdas below hold a reference, which keeps the node alive until the action runs and
    // adds it to the layer.
    const Ref<Node> copies = create<Node>();

    std::vector<ActionRef> moves;
    for (const int row : expansion.replacedRows) {
        SpinItem* copy = m_context->items.createSpinItemFromSimulationTile(tile, origin.reel);
        copy->setPosition(getStructure().getCellCenter(origin));
        copies->addChild(copy);
        // The time grows with the distance, so the copies move at one speed: from row 1, the copy
        // for row 3 slides for 0.4 seconds and the one for row 2 for 0.2.
        moves.push_back(act::targeted(copy, act::moveTo(std::abs(origin.row - row) * kSecondsPerExpandedCell,
                                                        getStructure().getCellCenter({origin.reel, row}))));
    }
    const auto land = [this, expansion, tile, copies] {
        const SlotTileView& view = m_context->assets->getTileViewProperties(tile.tile->id).getTileView(tile);
        SpinLine& reel = *m_reels[expansion.position.reel];
        reel.expand(expansion, tile, view);
        // The tile itself is paid at the best multiplier on its reel too.
        const SpinItem* source = reel.getSpinItemByRow(expansion.position.row);
        if (source && source->getSimulationTile().multiplier < tile.multiplier)
            reel.replaceNonStackedSpinItemOnRow(tile, expansion.position.row);
        copies->removeFromParent();
    };
    const auto tick = [this] { SoundsHandler::playSfx(m_context->sounds.getNames().expandingSingle); };
    // The sound ticks once for each row to the farther end of the reel: from row 1 of 5, max(1, 3)
    // gives 3 ticks over 0.6 seconds, as long as the slide to row 4.
    const int steps = std::max(origin.row, m_reels[origin.reel]->getRowCount() - 1 - origin.row);

    return act::spawn({act::sequence({act::call([this, copies] { m_expansionLayer->addChild(copies); }),
                                      act::spawn(std::move(moves)), act::call(land)}),
                       act::repeat(steps, act::sequence({act::call(tick), act::delay(kSecondsPerExpandedCell)}))});
}

// One tall figure grows over the whole reel.
void GridLayer::expandNonSingleTile(const ExpandedTile& expansion) {
    SpinLine* reel = m_reels[expansion.position.reel];
    const SimulationTile tile = getExpandingTile(expansion);
    const SlotTileView& view = m_context->assets->getTileViewProperties(tile.tile->id).getExpandingTileView();
    if (SpinItem* item = getSpinItemAtPosition(expansion.position))
        item->setTileView(view);

    const std::string postfix = getMultiplierPostfix(tile.multiplier);
    Skeleton* figure = m_gridAnimations.createSkeletonAnimation(
        view.spineAnimationFileName, reel->getReelCenterPosition(), m_expansionLayer, -1, "start" + postfix, false);
    // This runs after the method has returned, so the capture copies the expansion, and the view
    // itself although it is named by a reference. Until then the reel keeps its old symbols.
    thenLoop(figure, "loop" + postfix, [=, this] {
        reel->expand(expansion, tile, view);
        // The items are read after expand, so the ones hidden are those the reel holds now.
        // Without a spine file nothing would be drawn in their place, so they stay visible.
        if (!view.spineAnimationFileName.empty())
            for (SpinItem* item : reel->getSpinItems())
                addCustomAnimationTileInBackground(item);
        m_gridAnimations.playAnimationEffectById(figure, view.programmaticAnimation);
    });
}

// Single expansions do not count: they leave separate items in the rows, and these can still be
// animated.
bool GridLayer::isUnderExpandedTile(TilePosition position) const {
    return std::ranges::any_of(m_context->spinner.getWinDetector().getExpandedTileContainer(),
                               [position](const ExpandedTile& expansion) {
                                   return !expansion.isSingle && expansion.position.reel == position.reel;
                               });
}

int GridLayer::getMultiplierValueOfTile(TilePosition position) const {
    const auto& tiles = m_context->spinner.getSimulationGrid().getMultiplierTileContainer();
    const auto found = std::ranges::find(tiles, position, &MultiplierTile::position);
    return found == tiles.end() ? 1 : found->multiplier;
}

// Null means that there is nothing to start. A stacked item on three rows is found at three
// positions; once standInFor has listed it for the first, the other two get null, so it is
// animated once.
SpinItem* GridLayer::getItemToAnimate(TilePosition position) const {
    SpinItem* item = getSpinItemAtPosition(position);
    const bool isAnimatable = item && !item->getTileView().spineAnimationFileName.empty() &&
                              !isUnderExpandedTile(position) &&
                              std::ranges::count(m_backgroundItems, item, &Ref<SpinItem>::get) == 0;
    return isAnimatable ? item : nullptr;
}

Skeleton* GridLayer::createTileSpineAnimation(const SpinItem& item, TilePosition position, const std::string& name,
                                              bool loop) {
    playCustomAnimationSfx(item);
    return m_gridAnimations.createSkeletonAnimation(item.getTileView().spineAnimationFileName,
                                                    getCustomAnimationPosition(position), m_customAnimationLayer,
                                                    position.row, name, loop);
}

void GridLayer::standInFor(SpinItem* item, Skeleton* animation) {
    addCustomAnimationTileInBackground(item);
    m_gridAnimations.mapSpinItemToSpineAnimation(item, animation);
}

void GridLayer::displayTileSpineAnimations(const TilePositions& positions) {
    for (const TilePosition position : positions)
        if (SpinItem* item = getItemToAnimate(position)) {
            const std::string name = "loop" + getCustomAnimationNameHeightPostfix(item->getHeight());
            standInFor(item, createTileSpineAnimation(*item, position, name, true));
        }
}

void GridLayer::displayMultiplierTileSpineAnimations(const TilePositions& positions) {
    for (const TilePosition position : positions) {
        SpinItem* item = getItemToAnimate(position);
        if (!item)
            continue;
        const SimulationTile& tile = item->getSimulationTile();
        // A mismatch is logged but not skipped: the animation is still created below, with no
        // multiplier in its name when the value is under 2.
        if (!tile.tile->flags.multiplier && tile.multiplier < 2) {
            AnalyticsHandler::postCrashlyticsCustomLog(fmt::format(
                "Display custom multiplier animations called for a non-activemultiplier tile {} in position reel {} row {}",
                tile.tile->name, position.reel, position.row));
            AnalyticsHandler::postCrashlyticsCustomLog(m_context->spinner.getGridTileNames());
        }

        standInFor(item, createMultiplierTileSpineAnimation(*item, position));
    }
}

// Each value has a loop of its own, but the values may share one start.
Skeleton* GridLayer::createMultiplierTileSpineAnimation(const SpinItem& item, TilePosition position) {
    const std::string height = getCustomAnimationNameHeightPostfix(item.getHeight());
    // For x3 on a symbol two cells high the postfix is "_x3_2". If the file has "start_x3_2", that
    // is played; otherwise "start_2" is, and in both cases "loop_x3_2" follows.
    const std::string postfix = getMultiplierPostfix(item.getSimulationTile().multiplier) + height;
    const bool hasOwnStart =
        SlotAnimationBank::isSkeletonAnimationFoundInFile(item.getTileView().spineAnimationFileName, "start" + postfix);
    Skeleton* animation = createTileSpineAnimation(item, position, "start" + (hasOwnStart ? postfix : height), false);
    thenLoop(animation, "loop" + postfix);
    return animation;
}

// Plays one pass of each symbol's loop and calls onDone after the last of them. The items are
// neither hidden nor listed in m_backgroundItems.
void GridLayer::displayMysteryTileSpineAnimations(const TilePositions& positions, const std::function<void()>& onDone) {
    // Shared by the callbacks, which outlive this method: three reveals count it down from 3, and
    // the one that reaches 0 calls onDone.
    const auto playing = std::make_shared<int>(0);
    std::set<const SpinItem*> revealed;
    for (const TilePosition position : positions) {
        const SpinItem* item = getSpinItemAtPosition(position);
        if (!item || item->getTileView().spineAnimationFileName.empty() || !revealed.insert(item).second)
            continue;
        const std::string name = "loop" + getCustomAnimationNameHeightPostfix(item->getHeight());
        Skeleton* reveal = createTileSpineAnimation(*item, position, name, false);
        ++*playing;
        reveal->setCompleteCallback([reveal, playing, onDone] {
            reveal->setVisible(false);
            if (--*playing == 0)
                onDone();
        });
    }
    // With nothing to reveal, no callback will come, so the caller is told at once.
    if (*playing == 0)
        onDone();
}

void GridLayer::replaceNonStackedSpinItemAtPosition(const SimulationTile& tile, TilePosition position) {
    m_reels[position.reel]->replaceNonStackedSpinItemOnRow(tile, position.row);
}

void GridLayer::displayProgrammaticTileAnimations(const TilePositions& positions) {
    for (const TilePosition position : positions)
        if (SpinItem* item = getSpinItemAtPosition(position); item && !isUnderExpandedTile(position))
            m_gridAnimations.playAnimationsForSpinItem(item);
}

void GridLayer::displayWinBorderAnimations(const TilePositions& positions, double duration, bool loop) {
    for (const TilePosition position : positions) {
        const SpinItem* item = getSpinItemAtPosition(position);
        if (!item)
            continue;
        // One border goes round all the rows that an expansion or a stacked item covers.
        const bool coversReel = item->getHeight() < 2 && isUnderExpandedTile(position);
        int firstRow = position.row;
        int rows = 0;
        // Row 0 is at the top, so going upwards leaves firstRow at the topmost covered row. An
        // item on rows 1 and 2 of 4 gives firstRow 1 and rows 2; a covered reel gives 0 and 4.
        for (int row = m_reels[position.reel]->getRowCount() - 1; row >= 0; --row)
            if (coversReel || getSpinItemAtPosition({position.reel, row}) == item) {
                firstRow = row;
                ++rows;
            }
        m_gridAnimations.playWinBorderAnimationsForSpinItem(m_topLayer,
                                                            getStructure().getCellCenter({position.reel, firstRow}),
                                                            item, getStructure().getCellSize(), duration, rows, loop);
    }
}

void GridLayer::displayLevelWinAnimation() {
    m_levelAnimations.stopPlayingAnimationsAndStartWinAnimation();
    if (!m_context->spinner.getWinDetector().getWinDataArray().empty())
        shadeReelsFrom(0);
}

// With first at 2 of 5 reels, reels 0 and 1 turn white and 2 to 4 turn dark; a first equal to the
// reel count lights them all.
void GridLayer::shadeReelsFrom(int first) {
    std::vector<ActionRef> tints;
    for (int reel = 0; reel < getReelCount(); ++reel)
        for (Node* node : {getStructure().getSpinlineData(reel).rectangle, static_cast<Node*>(m_reels[reel])})
            tints.push_back(act::targeted(node, act::tintTo(kTintSeconds, reel < first ? kWhite : kShadow)));
    // The tint before may still be running on the same nodes, and both would set their colour.
    stopAction(m_tint);
    m_tint = runAction(act::spawn(std::move(tints)));
}

void GridLayer::hideAllWinAnimations() {
    m_gridAnimations.stopAllWinAnimations();
}

void GridLayer::hideAllWinBorderAnimations() {
    m_gridAnimations.stopAllWinBorderAnimations();
}

ActionRef GridLayer::getSpinlineBgUpdateAction(const std::string& gameModeName) {
    std::vector<ActionRef> updates{act::call([this, gameModeName] { changeScenery(gameModeName); })};
    for (SpinLine* reel : m_reels)
        updates.push_back(reel->getReelBgAnimation(gameModeName));
    return act::spawn(std::move(updates));
}

// A mode has a scene when the machine's layout has a section of its name.
void GridLayer::changeScenery(const std::string& gameModeName) {
    lightAllReels();
    if (gameModeName == m_sceneryMode)
        return;
    const Ref<Timeline> timeline = runTimeline(getStructure().getLayout().parent(), "GridLayer.csb");
    // A mode without a section is stored as an empty name. Leaving "Bonus" for such a mode plays
    // "BonusEnd"; going on to another one plays nothing. Between two scenes no end section is
    // played: the new one starts directly.
    const std::string previous = std::exchange(m_sceneryMode, timeline->hasSection(gameModeName) ? gameModeName : "");
    if (!m_sceneryMode.empty())
        timeline->play(m_sceneryMode);
    else if (!previous.empty())
        timeline->play(previous + "End");
    else
        timeline->playNothing();
}

// The list holds a Ref, which keeps the item alive even if its reel drops it.
void GridLayer::addCustomAnimationTileInBackground(SpinItem* item) {
    item->setVisible(false);
    m_backgroundItems.emplace_back(item);
}

void GridLayer::showCustomAnimationTileInBackground() {
    // The list itself is kept, so getItemToAnimate goes on refusing these items.
    for (SpinItem* item : m_backgroundItems)
        item->setVisible(true);
}

// A view's own sound is recorded for stopCustomSounds; the symbol's sound by id is played as well
// and is not recorded here.
void GridLayer::playCustomAnimationSfx(const SpinItem& item) {
    if (const std::string& sound = item.getTileView().sound; !sound.empty())
        m_customSounds.push_back(SoundsHandler::playSfx(sound));
    m_context->sounds.playSymbolAnimationSfx(item.getTile()->id);
}

void GridLayer::stopCustomSounds() {
    for (const SoundId id : std::exchange(m_customSounds, {}))
        SoundsHandler::stopSfx(id);
}

} // namespace zx
