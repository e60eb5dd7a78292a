/*
 * Finds where a tile matches on a grid, and picks cells where copies of it could be put. The win
 * line algorithms share one walk, which varies by the end it starts from and by what a break in
 * the run does. A coarser test of whole reels tells beforehand whether a walk could succeed at
 * all. Matches are built in a buffer inside the algorithm object, so one object cannot serve two
 * threads at once.
 */
#include "slotengine/rules/Algorithms.h"

#include "engine/base/Clock.h"
#include "slotengine/spin/RandomNumberGenerator.h"
#include "slotengine/spin/RandomStream.h"
#include "slotengine/spin/SlotGrid.h"

#include <algorithm>

namespace zx {
namespace {

// The tile that is being looked for, and what may count as it.
class Quarry {
public:
    // Keeps a reference to the tile, so it must not outlive it; here each one lives for a single
    // call. The tile itself can refuse wilds through notSubstituteWild.
    Quarry(const SlotTile& tile, bool group)
        : m_tile(tile), m_group(group), m_takesWilds(!tile.flags.notSubstituteWild) {}

    // A group match needs a groupWinRule that is set, or else all tiles without one would form a
    // group. Outside a group the comparison is by address, so the tile must be the same object
    // that the grid's cells point to; an equal copy does not match.
    bool isMatchedBy(const SlotTile& shown) const {
        return m_group ? shown.groupWinRule && shown.groupWinRule == m_tile.groupWinRule : &shown == &m_tile;
    }

    bool isSubstitutedBy(const SlotTile& shown) const { return m_takesWilds && shown.flags.wild; }

    // The reel summary answers by tile index and by wild, which says nothing about win groups.
    // Group searches and incomplete summaries therefore go through the reel's cells.
    bool isOnReel(const SlotGrid& grid, int reel) const {
        if (const SlotGrid::ReelSummary& shown = grid.getReelSummary(reel); !m_group && shown.isComplete())
            return shown.showsIndex(m_tile.index) || (m_takesWilds && shown.showsWild());
        bool found = false;
        for (const SlotTile* shown : grid.getReel(reel))
            found |= isMatchedBy(*shown) || isSubstitutedBy(*shown);
        return found;
    }

private:
    const SlotTile& m_tile;
    bool m_group;
    bool m_takesWilds;
};

enum class From { Left, Right };
enum class Breaks { EndTheWalk, AreSkipped };

// With 5 reels, step 0 from the right is reel 4 and step 4 is reel 0.
int reelAt(int step, From from, const SlotGrid& grid) {
    return from == From::Left ? step : grid.getReelsCount() - 1 - step;
}

// Collects positions in walking order, so from the right the last reel comes first. For tile A on
// a line showing wild, A, A, B, A, a walk from the left that ends at a break gives reels 0 to 2,
// and one that skips breaks gives reels 0, 1, 2 and 4. The line needs a row for every reel that is
// visited.
template <From from, Breaks breaks>
const TilePositions& walk(TilePositions& matched, const Quarry& quarry, const SlotGrid& grid, const Winline& line) {
    matched.clear();
    bool anyRealMatch = false;
    for (int step = 0; step < grid.getReelsCount(); ++step) {
        const int reel = reelAt(step, from, grid);
        const TilePosition position{reel, line[reel]};
        const SlotTile& shown = *grid.getSlotTile(position);
        const bool matches = quarry.isMatchedBy(shown);
        anyRealMatch |= matches;
        if (matches || quarry.isSubstitutedBy(shown))
            matched.push_back(position);
        else if (breaks == Breaks::EndTheWalk)
            break;
    }
    // Wild, wild, B has collected two positions for A by now, but none of them is A itself, so the
    // result becomes empty. A wild that is itself the wanted tile counts as a real match.
    if (!anyRealMatch)
        matched.clear();
    return matched;
}

// Necessary but not sufficient: the tile may stand on a row that no line crosses, and wilds alone
// also pass. So true only means that the walk is worth doing.
bool isOnConsecutiveReels(const Quarry& quarry, const SlotGrid& grid, From from, int count) {
    // Without this, 6 steps on 5 reels would ask for reel 5 from the left or reel -1 from the
    // right.
    if (count > grid.getReelsCount())
        return false;
    for (int step = 0; step < count; ++step) {
        if (!quarry.isOnReel(grid, reelAt(step, from, grid)))
            return false;
    }
    return true;
}

// Each place is swapped with itself or a later one, and the offset of at most last - i keeps the
// index within the list. The signed cast makes last -1 for an empty list, so the loop does not
// run.
void shuffleLines(Winlines& lines) {
    RandomStream random(engine::nextSeed());
    const int last = static_cast<int>(lines.size()) - 1;
    for (int i = 0; i < last; ++i)
        lines[i].swap(lines[i + random.getRandomInteger(0, last - i)]);
}

} // namespace

TilePositions IRiggingAlgorithm::getRiggableTilePositions(const IRiggableTilePositionProvider&, int) const {
    return {};
}

const TilePositions& LeftToRightAlgorithm::getMatchedTilePositions(const SlotTile& tile, const SlotGrid& grid,
                                                                   const Winline& line, bool group) {
    return walk<From::Left, Breaks::EndTheWalk>(m_matched, {tile, group}, grid, line);
}

bool LeftToRightAlgorithm::couldMatch(const SlotTile& tile, const SlotGrid& grid, int count, bool group) const {
    return isOnConsecutiveReels({tile, group}, grid, From::Left, count);
}

// Tries the shuffled lines from the back, dropping each one that fails, until the first `count`
// cells of a line are all riggable. Empty when no line qualifies, which includes a count longer
// than the lines.
TilePositions LeftToRightAlgorithm::getRiggableTilePositions(const IRiggableTilePositionProvider& provider,
                                                             int count) const {
    const std::set<TilePosition> riggable = provider.getAllRiggableTilePositions();
    Winlines lines = provider.getWinlines();
    shuffleLines(lines);

    for (; !lines.empty(); lines.pop_back()) {
        const Winline& line = lines.back();
        TilePositions run;
        // Stops at the first cell that may not be overwritten. For a count of 3 and rows 1, 0, 2
        // it wants cells (0,1), (1,0) and (2,2); if (1,0) is not riggable, the run stays at length
        // 1 and the line is dropped.
        for (int reel = 0; reel < count && reel < std::ssize(line) && riggable.contains({reel, line[reel]}); ++reel)
            run.push_back({reel, line[reel]});
        if (std::ssize(run) == count)
            return run;
    }
    return {};
}

const TilePositions& RightToLeftAlgorithm::getMatchedTilePositions(const SlotTile& tile, const SlotGrid& grid,
                                                                   const Winline& line, bool group) {
    return walk<From::Right, Breaks::EndTheWalk>(m_matched, {tile, group}, grid, line);
}

bool RightToLeftAlgorithm::couldMatch(const SlotTile& tile, const SlotGrid& grid, int count, bool group) const {
    return isOnConsecutiveReels({tile, group}, grid, From::Right, count);
}

const TilePositions& AllDirectionsAlgorithm::getMatchedTilePositions(const SlotTile& tile, const SlotGrid& grid,
                                                                     const Winline& line, bool group) {
    // The two members have a buffer each, so the left match survives the call for the right one.
    // The runs are compared, not joined: A, A, B, A, A gives two tiles, not four.
    const TilePositions& left = m_fromLeft.getMatchedTilePositions(tile, grid, line, group);
    const TilePositions& right = m_fromRight.getMatchedTilePositions(tile, grid, line, group);
    return right.size() > left.size() ? right : left;
}

bool AllDirectionsAlgorithm::couldMatch(const SlotTile& tile, const SlotGrid& grid, int count, bool group) const {
    return m_fromLeft.couldMatch(tile, grid, count, group) || m_fromRight.couldMatch(tile, grid, count, group);
}

const TilePositions& NonConsecutiveAlgorithm::getMatchedTilePositions(const SlotTile& tile, const SlotGrid& grid,
                                                                      const Winline& line, bool group) {
    return walk<From::Left, Breaks::AreSkipped>(m_matched, {tile, group}, grid, line);
}

bool NonConsecutiveAlgorithm::couldMatch(const SlotTile& tile, const SlotGrid& grid, int count, bool group) const {
    const Quarry quarry(tile, group);
    int reels = 0;
    for (int reel = 0; reel < grid.getReelsCount(); ++reel)
        reels += quarry.isOnReel(grid, reel);
    return reels >= count;
}

const TilePositions& ScatterAlgorithm::getMatchedTilePositions(const SlotTile& tile, const SlotGrid& grid, bool group) {
    grid.findPositions(m_matched,
                       [quarry = Quarry(tile, group)](const SlotTile& shown) { return quarry.isMatchedBy(shown); });
    return m_matched;
}

TilePositions ScatterAlgorithm::getRiggableTilePositions(const IRiggableTilePositionProvider& provider,
                                                         int count) const {
    std::set<TilePosition> left = provider.getAllRiggableTilePositions();
    // Without this check the loop below could empty the set and then extract from its end.
    if (std::ssize(left) < count)
        return {};

    TilePositions chosen;
    while (std::ssize(chosen) < count) {
        // The cast drops the fraction: with 4 cells left, a draw of 2.7 takes the third.
        // Extracting the cell removes it from the set, so none is chosen twice.
        const double draw = RandomNumberGenerator::getRandomNumber(0.0, static_cast<double>(left.size()));
        chosen.push_back(left.extract(std::next(left.begin(), static_cast<int>(draw))).value());
    }
    return chosen;
}

// Compares addresses, so neither a wild nor a tile of the same group will do.
bool PreciseAlgorithm::isMatchFound(const SlotTile& tile, const SlotGrid& grid, int reel, int row) const {
    return grid.getSlotTile({reel, row}) == &tile;
}

std::unique_ptr<IWinlineAlgorithm> createWinlineAlgorithm(AlgorithmType type) {
    switch (type) {
    case AlgorithmType::LeftToRight: return std::make_unique<LeftToRightAlgorithm>();
    case AlgorithmType::RightToLeft: return std::make_unique<RightToLeftAlgorithm>();
    case AlgorithmType::AllDirections: return std::make_unique<AllDirectionsAlgorithm>();
    case AlgorithmType::NonConsecutiveWinLine: return std::make_unique<NonConsecutiveAlgorithm>();
    case AlgorithmType::Scatter:
    case AlgorithmType::Precise: break;
    }
    return nullptr;
}

} // namespace zx
