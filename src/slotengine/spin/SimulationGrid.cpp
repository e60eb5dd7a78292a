/*
 * Draws a strip of tiles for each reel and chooses which rows of it are seen. After configure has
 * set the window sizes, generateGrid fills the strips and places the windows, and extractSlotGrid
 * copies out what they show. Nudging and normalising add tiles at the strip ends and keep each
 * reel's window start and bottom margin in step. Normalising pads to the largest margins recorded
 * so far, so it belongs after nudging.
 */
#include "slotengine/spin/SimulationGrid.h"

#include "slotengine/spin/EmptySpacer.h"
#include "slotengine/spin/RandomNumberGenerator.h"
#include "slotengine/spin/SlotGrid.h"
#include "slotengine/spin/StickyTileProcessor.h"
#include "slotengine/spin/TileGenerator.h"

#include <algorithm>

namespace zx {

SimulationGrid::SimulationGrid(TileGenerator& tileGenerator, const EmptySpacer& emptySpacer)
    : m_tileGenerator(tileGenerator), m_emptySpacer(emptySpacer) {}

void SimulationGrid::configure(const RowCounts& rowCounts) {
    m_reels.resize(rowCounts.size());
    for (int reel = 0; reel < getReelsCount(); ++reel)
        m_reels[reel].visibleRows = rowCounts[reel];
}

// Walks strip and window together, visiting a tile once for each visible row it covers.
// rowBelowTile is the window row just under the current tile: a window start of 2 over heights 3
// and 1 begins at 1, so row 0 shows the first tile and row 1 the second. The strip must reach the
// window's bottom, as its end is not checked.
template <typename Visitor>
void SimulationGrid::forEachVisibleTile(Visitor&& visit) const {
    for (int index = 0; index < getReelsCount(); ++index) {
        const Reel& reel = m_reels[index];
        auto tile = reel.strip.begin();
        int rowBelowTile = tile->height - reel.windowStart;
        for (int row = 0; row < reel.visibleRows; ++row) {
            while (row >= rowBelowTile)
                rowBelowTile += (++tile)->height;
            visit(TilePosition{index, row}, *tile);
        }
    }
}

void SimulationGrid::generateGrid() {
    for (int reel = 0; reel < getReelsCount(); ++reel) {
        m_reels[reel].strip.clear();
        // One draw per visible row: one-row tiles fill the window exactly, and taller ones leave
        // spare rows for it to slide over.
        for (int row = 0; row < m_reels[reel].visibleRows; ++row) {
            if (m_emptySpacer.isEnabled())
                addAlternatingTile(reel);
            else
                addDrawnTile(reel);
        }
    }
    updateSimulationGridParameters();
}

void SimulationGrid::addDrawnTile(int reel) {
    Strip& strip = m_reels[reel].strip;
    const SimulationTile drawn = m_tileGenerator.generateSimulationTile(reel, false);
    // A stacked single of height 3 becomes three strip entries with the same multiplier, each with
    // its own strip index.
    if (drawn.tile->flags.stackedSingle)
        strip.insert(strip.end(), drawn.height, {.tile = drawn.tile, .multiplier = drawn.multiplier});
    else
        strip.push_back(drawn);
}

void SimulationGrid::addAlternatingTile(int reel) {
    Strip& strip = m_reels[reel].strip;
    // Asked for on each tile though it matters for the first alone; skipping the later calls would
    // shift the random sequence that follows.
    const bool startsEmpty = m_emptySpacer.isFirstSimulationTileOfReelEmpty(reel);
    const bool isEmpty = strip.empty() ? startsEmpty : !strip.back().tile->isEmpty;
    strip.push_back(isEmpty ? m_tileGenerator.generateEmptySimulationTile()
                            : m_tileGenerator.generateSimulationTile(reel, false));
}

void SimulationGrid::updateSimulationGridParameters() {
    m_highestWindowStart = 1; // the reels always keep a row above the window to overshoot into
    m_largestBottomMargin = 0;
    m_multiplierTiles.clear();
    m_mysteryTiles.clear();

    for (Reel& reel : m_reels) {
        // Ends as the number of rows that do not fit the window: heights 2, 1 and 3 behind three
        // visible rows give 3, so the window may start at 0 to 3, and a start of 1 leaves a bottom
        // margin of 2.
        int hiddenRows = -reel.visibleRows;
        for (const SimulationTile& tile : reel.strip)
            hiddenRows += tile.height;

        reel.windowStart = RandomNumberGenerator::getRandomInteger(0, hiddenRows);
        reel.bottomMargin = hiddenRows - reel.windowStart;
        m_highestWindowStart = std::max(m_highestWindowStart, reel.windowStart);
        m_largestBottomMargin = std::max(m_largestBottomMargin, reel.bottomMargin);
    }
}

void SimulationGrid::extractSlotGrid(SlotGrid& grid) const {
    forEachVisibleTile(
        [&](TilePosition position, const SimulationTile& shown) { grid.setSlotTile(shown.tile, position); });
}

void SimulationGrid::nudge(const std::vector<ReelNudgeDirection>& directions) {
    for (int reel = 0; reel < getReelsCount(); ++reel) {
        if (directions[reel] != ReelNudgeDirection::None)
            addSimulationTileForNudging(reel, directions[reel]);
    }
}

void SimulationGrid::addSimulationTileForNudging(int index, ReelNudgeDirection direction) {
    const auto generateNextTo = [&](const SimulationTile& neighbour) {
        // Gap and symbol keep alternating past the old end of the strip.
        return neighbour.tile->isEmpty ? m_tileGenerator.generateShortTile(index)
                                       : m_tileGenerator.generateEmptySimulationTile();
    };

    Reel& reel = m_reels[index];
    // The new bottom tile makes up for the row that the window moves down, so the bottom margin
    // stays as it was.
    if (direction == ReelNudgeDirection::Up) {
        reel.strip.push_back(generateNextTo(reel.strip.back()));
        m_highestWindowStart = std::max(m_highestWindowStart, ++reel.windowStart);
    } else {
        // A tile on top pushes the strip down under an unchanged window start, leaving one more
        // row hidden below.
        reel.strip.insert(reel.strip.begin(), generateNextTo(reel.strip.front()));
        m_largestBottomMargin = std::max(m_largestBottomMargin, ++reel.bottomMargin);
    }
}

void SimulationGrid::replaceSimulationTile(TilePosition position, const SlotTile* tile) {
    SimulationTile replacement = m_tileGenerator.generateSimulationTileFromSlotTile(tile);
    replacement.height = 1; // a taller one would push the rest of the strip out of its rows
    const auto [reel, stripIndex] = mapSlotGridPositionToSimulationGridPosition(position);
    m_reels[reel].strip[stripIndex] = replacement;
}

// Each added tile counts as one row and raises the reel's own margin with it, so the window keeps
// showing the same tiles. A start of 0 against a highest of 2 gets two tiles on top and becomes 2;
// a second call adds nothing.
void SimulationGrid::normaliseGrid() {
    for (int index = 0; index < getReelsCount(); ++index) {
        Reel& reel = m_reels[index];
        for (; reel.windowStart < m_highestWindowStart; ++reel.windowStart)
            reel.strip.insert(reel.strip.begin(), generateNormalisationTile(index, reel.strip.front()));
        for (; reel.bottomMargin < m_largestBottomMargin; ++reel.bottomMargin)
            reel.strip.push_back(generateNormalisationTile(index, reel.strip.back()));
    }
}

SimulationTile SimulationGrid::generateNormalisationTile(int reel, const SimulationTile& neighbour) const {
    if (m_emptySpacer.isEnabled() && !neighbour.tile->isEmpty)
        return m_tileGenerator.generateEmptySimulationTile();
    return m_tileGenerator.generateShortTile(reel);
}

const SimulationTile& SimulationGrid::getSimulationTileByPosition(TilePosition position) const {
    const auto [reel, stripIndex] = mapSlotGridPositionToSimulationGridPosition(position);
    return getSimulationTile(reel, stripIndex);
}

TilePosition SimulationGrid::mapSlotGridPositionToSimulationGridPosition(TilePosition position) const {
    const Reel& reel = m_reels[position.reel];
    // The same running sum as in forEachVisibleTile, from the window's top. Hidden rows can be
    // asked for too: row -1 is the one just above the window.
    int rowBelowTile = -reel.windowStart;
    for (int stripIndex = 0; stripIndex < std::ssize(reel.strip); ++stripIndex) {
        rowBelowTile += reel.strip[stripIndex].height;
        if (position.row < rowBelowTile)
            return {position.reel, stripIndex};
    }
    return {};
}

std::vector<SimulationGrid::Strip> SimulationGrid::generateStackedExtendedSimulationGrid() const {
    std::vector<Strip> strips;
    for (const Reel& reel : m_reels) {
        Strip& rows = strips.emplace_back();
        for (const SimulationTile& tile : reel.strip)
            rows.insert(rows.end(), tile.height, tile);
    }
    return strips;
}

void SimulationGrid::extractMysteryAndMultiplierTiles(SlotGrid& grid, const StickyTileProcessor& stickies) {
    // Comes before the early return, so it runs on each call whether or not such tiles can land.
    m_tileGenerator.reGenerateMysteryReplacingSlotTile();
    if (!m_tileGenerator.canLandMysteryOrMultiplier())
        return;

    // `shown` is a copy, so revealing a mystery below leaves the strip untouched.
    forEachVisibleTile([&](TilePosition position, SimulationTile shown) {
        const bool isMystery = shown.tile->flags.mystery;
        if ((!isMystery && shown.multiplier <= 1) || stickies.isTileAtPositionStuck(position))
            return;

        if (isMystery) {
            shown = m_tileGenerator.generateMysteryReplacingSimulationTile();
            m_mysteryTiles.push_back({shown, position});
            grid.setSlotTile(shown.tile, position);
        }
        // Tested after the reveal, because the replacement brings its own multiplier in place of
        // the mystery tile's.
        if (shown.multiplier > 1)
            m_multiplierTiles.push_back({shown.tile, position, shown.multiplier});
    });
}

void SimulationGrid::applyExpandedTilesInMultiplierTilesContainer(const std::vector<ExpandedTile>& expandedTiles) {
    if (m_multiplierTiles.empty())
        return;

    for (const ExpandedTile& expanded : expandedTiles) {
        const int reel = expanded.position.reel;
        // Looked up before the updates, which erase entries from the list it searches. With 2 and
        // 3 listed for the tile on this reel, the whole expansion gets 3.
        const int multiplier = findMaxMultiplierForExpandingTileInReel(expanded.tile, reel);
        for (const int row : expanded.replacedRows)
            updateMultiplierDataForExpandingTile({reel, row}, expanded.tile, multiplier);
        updateMultiplierDataForExpandingTile(expanded.position, expanded.tile, multiplier);
    }
}

int SimulationGrid::findMaxMultiplierForExpandingTileInReel(const SlotTile* tile, int reel) const {
    int best = 1;
    for (const MultiplierTile& listed : m_multiplierTiles) {
        if (listed.tile == tile && listed.position.reel == reel)
            best = std::max(best, listed.multiplier);
    }
    return best;
}

void SimulationGrid::updateMultiplierDataForExpandingTile(TilePosition position, const SlotTile* tile, int multiplier) {
    // Erasing first keeps one entry per position, and a multiplier of 1 simply drops whatever the
    // expansion covered.
    std::erase_if(m_multiplierTiles, [&](const MultiplierTile& listed) { return listed.position == position; });
    if (multiplier != 1)
        m_multiplierTiles.push_back({tile, position, multiplier});
}

} // namespace zx
