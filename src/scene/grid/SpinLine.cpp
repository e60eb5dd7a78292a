/*
 * Runs one reel as a column of items kept in a queue from the bottom up. While it spins, a frame
 * timer moves the items down, adds filler above and drops what has left the window below.
 * stopSpin() puts the drawn strip on top of the column and ends the filler; the timer goes on
 * until the strip is near its rows, then hands over to an action that settles it. Rows are found
 * by counting cells down from the top of the column, so m_hiddenRows must agree with m_items
 * whenever a row is looked up.
 */
#include "scene/grid/SpinLine.h"

#include "core/sound/SoundsHandler.h"
#include "engine/actions/Actions.h"
#include "scene/sound/SoundEngine.h"
#include "slotengine/level/assets/SpinSettingsManager.h"
#include "slotengine/spin/RandomNumberGenerator.h"
#include "slotengine/spin/Spinner.h"

namespace zx {

using namespace engine;

namespace {

constexpr std::string_view kSpinTimer = "spin";
// The landing begins this early, in points for each second of a step.
constexpr double kLandingSlack = 960;
constexpr double kNudgeSeconds = 0.25;
constexpr double kBackgroundGrowSeconds = 0.5;
constexpr double kBlurRampSeconds = 0.12;

} // namespace

SpinLine::SpinLine(int reelIndex, const GridContext& context)
    : m_reelIndex(reelIndex), m_context(context), m_data(context.structure->getSpinlineData(reelIndex)) {
    setName(fmt::format("reel{}", reelIndex));
    setPosition(m_data.origin);
    initSpinline();
}

// Fills the window, and at least one cell above it.
void SpinLine::initSpinline() {
    // The body runs before the test because getCellsAboveSpawn() reads the last item, and there is
    // none at first. The half cell absorbs rounding.
    do
        generateTileAtTheTop();
    while (getCellsAboveSpawn() < -0.5);
    // A top cell exactly on the spawn line counts as 0 cells above it, yet is itself one hidden
    // row. If a tall tile ends 2 cells higher, 3 rows are hidden.
    m_hiddenRows = static_cast<int>(std::lround(getCellsAboveSpawn())) + 1;
}

void SpinLine::generateTileAtTheTop() {
    const TileGenerator& generator = m_context.spinner.getTileGenerator();
    // With empty space, gaps and tiles alternate: whatever is on top now decides what comes next,
    // and only the first item is a coin toss.
    if (m_context.structure->hasEmptySpace()) {
        const bool isGap =
            m_items.empty() ? RandomNumberGenerator::getRandomInteger(0, 1) == 1 : !m_items.back()->getTile()->isEmpty;
        return addTileAtTheTop(isGap ? generator.generateEmptySimulationTile()
                                     : generator.generateSimulationTile(m_reelIndex, true));
    }
    SimulationTile tile = generator.generateSimulationTile(m_reelIndex, true);
    // Such a tile is laid as separate items of one cell. A height of 3 gives copies = 3 and leaves
    // tile.height at 1 for each of them.
    const int copies = tile.tile->flags.stackedSingle ? std::exchange(tile.height, 1) : 1;
    for (int i = 0; i < copies; ++i)
        addTileAtTheTop(tile);
}

void SpinLine::addTileAtTheTop(const SimulationTile& tile) {
    const double y = m_items.empty() ? m_data.bottomY : m_items.back()->getTopCellPositionY() + m_data.cellSize.height;
    m_items.push_back(placeItem(tile, y));
}

SpinItem* SpinLine::placeItem(const SimulationTile& tile, double y) {
    SpinItem* item = m_context.items.createSpinItemFromSimulationTile(tile, m_reelIndex);
    item->setY(y);
    // Taller pictures overlap shorter ones.
    addChild(item, static_cast<int>(item->height() / m_data.cellSize.height * 100));
    return item;
}

void SpinLine::startSpin() {
    m_state = State::Spinning;
    // The last outcome loses its protection here, so its items can be dropped once they have left
    // the window.
    m_outcomeItems = 0;
    m_secondsSpinning = 0;
    timers().everyFrame(kSpinTimer, [this](double seconds) { onUpdate(seconds); });
}

void SpinLine::stopSpin() {
    if (m_state != State::Spinning)
        return;
    m_state = State::StopRequested;

    const SimulationGrid& grid = m_context.spinner.getSimulationGrid();
    const int count = grid.getSimulationTilesCount(m_reelIndex);
    const bool startsWithGap = grid.getSimulationTile(m_reelIndex, count - 1).tile->isEmpty;
    // Keeps gaps and tiles alternating across the seam. If the column's top and the strip's bottom
    // are both gaps, or both tiles, one filler of the other sort goes between them.
    if (m_context.structure->hasEmptySpace() && m_items.back()->getTile()->isEmpty == startsWithGap)
        generateTileAtTheTop();
    // The highest index is the bottom of the strip, so it is added first and index 0 ends up on
    // top.
    for (int index = count - 1; index >= 0; --index)
        addTileAtTheTop(grid.getSimulationTile(m_reelIndex, index));
    // Both values describe the strip just added: the first keeps its items from being dropped, the
    // second tells where its top must come to rest.
    m_outcomeItems = count;
    m_hiddenRows = grid.getHighestRowIndexInGrid();
}

// How far the top item's top cell is above the first cell over the window.
double SpinLine::getCellsAboveSpawn() const {
    return (m_items.back()->getTopCellPositionY() - m_data.spawnY) / m_data.cellSize.height;
}

void SpinLine::onUpdate(double seconds) {
    const double speed = m_context.spinSettings.getReelSettings().speed;
    for (SpinItem* item : m_items)
        item->setY(item->y() - speed * seconds);

    // A loop, not a single test, since a long frame can carry the reel past more than one cell.
    while (m_state == State::Spinning && getCellsAboveSpawn() <= 0)
        generateTileAtTheTop();
    // At rest the top cell is m_hiddenRows - 1 cells above the spawn line. With 2 hidden rows that
    // is 1, and landing begins below 2.5, or 1.5 cells before rest. Nothing is dropped from then
    // on.
    if (m_state == State::StopRequested && getCellsAboveSpawn() < m_hiddenRows + 0.5)
        m_state = State::Landing;
    if (m_state != State::Landing)
        dropItemsBelowTheWindow();

    m_secondsSpinning += seconds;
    setMotionBlur(std::min(m_secondsSpinning / kBlurRampSeconds, 1.0));
    // The slack grows with the length of the step: a frame of 1/60 second allows 960 / 60 = 16
    // points. Landing can begin and complete in the same frame.
    if (m_state == State::Landing &&
        getCellsAboveSpawn() <= m_hiddenRows + seconds * kLandingSlack / m_data.cellSize.height)
        completeStop();
}

void SpinLine::dropItemsBelowTheWindow() {
    const double cellHeight = m_data.cellSize.height;
    // At least one item stays even without an outcome, because the top item is what new ones are
    // stacked on.
    while (m_items.size() > std::max<std::size_t>(m_outcomeItems, 1)) {
        SpinItem* bottom = m_items.front();
        // A picture may be taller than its cell, and a nudged reel may settle one cell back up.
        const double top = std::max(bottom->getTopCellPositionY() + cellHeight / 2, bottom->boundingBox().maxY());
        if (top > std::min(m_data.bottomY - cellHeight / 2, 0.0) - std::abs(getNudgeShiftAmount()))
            break;
        bottom->removeFromParent();
        m_items.pop_front();
    }
}

void SpinLine::completeStop() {
    const Spinner& spinner = m_context.spinner;
    const bool hasTrigger = spinner.getTriggerDetector().gridHasTriggerTileOnReel(spinner.getSlotGrid(), m_reelIndex);
    const SoundEngine::Names& sounds = m_context.sounds.getNames();
    SoundsHandler::playSfx(hasTrigger ? sounds.specialReelStop : sounds.reelStop);

    // isStopped() is true from here, while the settling move is still to run. Code that needs the
    // items in place must wait for kSpinLineStopped, sent after that move.
    m_state = State::Stopped;
    timers().cancel(kSpinTimer);
    setMotionBlur(0);

    // The way left to go, negative for down. With 2 hidden rows, cells of 100 and the top 2.1
    // cells above the spawn line, it is (1 - 2.1) * 100 = -110. An upward nudge makes it -210, one
    // cell too low, which getNudgeAction() later takes back.
    const double distance = (m_hiddenRows - 1 - getCellsAboveSpawn()) * m_data.cellSize.height + getNudgeShiftAmount();
    const ReelSettings& settings = m_context.spinSettings.getReelSettings();
    runAction(act::sequence({moveAllItemsBy(distance, settings.timeToStop, settings.stopEffect),
                             act::call([] { dispatch(kSpinLineStopped); })}));
}

ActionRef SpinLine::moveAllItemsBy(double distance, double seconds, Easing easing) const {
    std::vector<ActionRef> moves;
    moves.reserve(m_items.size());
    // The targets are worked out now, not when the action starts, so it must be built while the
    // items stand where the move is to begin.
    for (SpinItem* item : m_items)
        moves.push_back(act::targeted(item, act::moveTo(seconds, item->position() + Vec2{0, distance}, easing)));
    return act::spawn(std::move(moves));
}

void SpinLine::setMotionBlur(double share) {
    for (SpinItem* item : m_items)
        item->setMotionBlur(share);
}

// Where the reel lands, from where it will rest.
double SpinLine::getNudgeShiftAmount() const {
    const auto& directions = m_context.spinner.getNudger().getNudgeDirections();
    // The list of directions may be shorter than the row of reels; a reel beyond its end is not
    // nudged.
    if (m_reelIndex >= std::ssize(directions) || directions[m_reelIndex] == ReelNudgeDirection::None)
        return 0;
    return directions[m_reelIndex] == ReelNudgeDirection::Up ? -m_data.cellSize.height : m_data.cellSize.height;
}

ActionRef SpinLine::getNudgeAction() {
    const double shift = getNudgeShiftAmount();
    return shift == 0 ? nullptr : moveAllItemsBy(-shift, kNudgeSeconds, Easing::Linear);
}

int SpinLine::getSpinItemIndexInSpinItems(int row) const {
    int cellsFromTop = 0;
    // Adds up heights from the top until the count passes the hidden cells and the wanted row.
    // With 1 hidden row and heights 1, 2, 1 from the top, the sums are 1, 3, 4: rows 0 and 1 give
    // the second item, row 2 the third. A negative row gives -1.
    for (int index = static_cast<int>(m_items.size()) - 1; row >= 0 && index >= 0; --index) {
        cellsFromTop += m_items[index]->getHeight();
        if (cellsFromTop > m_hiddenRows + row)
            return index;
    }
    return -1;
}

SpinItem* SpinLine::getSpinItemByRow(int row) const {
    const int index = getSpinItemIndexInSpinItems(row);
    return index < 0 ? nullptr : m_items[index];
}

// Every cell of the old item gets an item of its own.
void SpinLine::replaceItem(int index, const SimulationTile& tile, const SlotTileView* view) {
    SpinItem* old = m_items[index];
    m_items.erase(m_items.begin() + index);
    // The old item's y is its lowest cell, so cells are filled upwards and inserted at rising
    // indices, which keeps the queue ordered from the bottom. The total number of cells stays the
    // same, so other rows still resolve correctly. The old item is read in each pass and so is
    // removed last.
    for (int cell = 0; cell < old->getHeight(); ++cell) {
        SpinItem* item = placeItem({tile.tile, 1, tile.multiplier}, old->y() + cell * m_data.cellSize.height);
        if (view)
            item->setTileView(*view);
        m_items.insert(m_items.begin() + index + cell, item);
    }
    old->removeFromParent();
}

void SpinLine::replaceNonStackedSpinItemOnRow(const SimulationTile& tile, int row) {
    if (const int index = getSpinItemIndexInSpinItems(row); index >= 0)
        replaceItem(index, tile, nullptr);
}

void SpinLine::expand(const ExpandedTile& expansion, const SimulationTile& tile, const SlotTileView& view) {
    // The index is looked up afresh for each row, since replacing an item of several cells shifts
    // the indices above it.
    for (const int row : expansion.replacedRows)
        if (const int index = getSpinItemIndexInSpinItems(row); index >= 0)
            replaceItem(index, tile, &view);
    m_context.sounds.playSymbolExpansionSfx(tile.tile->id);
}

ActionRef SpinLine::getReelBgAnimation(const std::string& gameModeName) {
    const auto found = m_context.assets->gameModeViews.find(gameModeName);
    auto* background = m_data.rectangle->child<Sprite>("reel_bg");
    if (found == m_context.assets->gameModeViews.end() || !background)
        return nullptr;
    // The action keeps a reference into the assets' map and a pointer to the sprite, so both must
    // still exist when it runs. The size is put back so that the new image fills the same area.
    return act::call([background, &view = found->second] {
        const Size size = background->size();
        background->setImage(view.reelBg);
        background->setSize(size);
        if (view.reelBgAnimation == ReelBgAnimation::ScaleIn) {
            background->setScaleX(0);
            background->runAction(act::scaleTo(kBackgroundGrowSeconds, {1, background->scaleY()}, Easing::QuadOut));
        }
    });
}

} // namespace zx
