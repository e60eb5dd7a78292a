/*
 * Turns the mode's tile list into weighted tables and draws landed tiles from them.
 * setCurrentTiles() must come before such draws, and the tables keep pointers into its list. A
 * draw picks the tile first, then the height and multiplier from its flags.
 */
#include "slotengine/spin/TileGenerator.h"

#include "slotengine/spin/RandomNumberGenerator.h"

#include <algorithm>
#include <numeric>

namespace zx {
namespace {

constexpr int kEmptyTileId = -1;
constexpr double kPercent = 100.0;

double averageWeight(const SlotTile& tile) {
    // A replacer is not tied to a reel, so weights 2, 4 and 6 count as 4. The tile needs at least
    // one weight.
    const float sum = std::accumulate(tile.weights.begin(), tile.weights.end(), 0.0f);
    return static_cast<double>(sum) / static_cast<double>(tile.weights.size());
}

} // namespace

void TileGenerator::WeightTable::add(const SlotTile& tile, double weight) {
    // Each weight counts in single precision and the total in double, so the last sum may fall just short of it.
    const double sumSoFar = empty() ? 0.0 : m_runningSums.back();
    m_runningSums.push_back(sumSoFar + static_cast<float>(weight));
    m_tiles.push_back(&tile);
    m_total += weight;
}

const SlotTile* TileGenerator::WeightTable::generateRandomTile() const {
    const double draw = RandomNumberGenerator::getRandomNumber(0.0, m_total);

    // Counting the sums that were passed beats searching for the first that was not: there is no branch to mispredict.
    std::size_t passed = 0;
    // Weights 2, 3 and 5 give sums 2, 5 and 10; a draw of 5 passes two and picks the third tile.
    for (const double sum : m_runningSums)
        passed += sum <= draw;
    // A draw at or above the last sum takes the last tile; the table must hold at least one.
    return m_tiles[std::min(passed, m_tiles.size() - 1)];
}

TileGenerator::TileGenerator() {
    m_emptyTile.id = kEmptyTileId;
    m_emptyTile.name = "Empty Tile";
    m_emptyTile.isEmpty = true;
}

void TileGenerator::setCurrentTiles(const std::vector<SlotTile>& tiles) {
    // The first tile sets the number of reels, so no other may have more weights.
    const std::size_t reelCount = tiles.empty() ? 0 : tiles.front().weights.size();
    m_outcomeTables.assign(reelCount, {});
    m_teaserTables.assign(reelCount, {});
    m_mysteryReplacers = {};
    m_mysteryReplacingTile = nullptr;
    m_canLandMysteryOrMultiplier = false;

    for (const SlotTile& tile : tiles) {
        addToReels(tile);
        m_hasMysteryTiles |= tile.flags.mystery;
        m_canLandMysteryOrMultiplier |= tile.flags.mystery || tile.flags.multiplier;
        if (tile.isMysteryReplacer)
            m_mysteryReplacers.add(tile, averageWeight(tile));
    }
}

void TileGenerator::addToReels(const SlotTile& tile) {
    for (std::size_t reel = 0; reel < tile.weights.size(); ++reel) {
        const double weight = tile.weights[reel];
        if (weight <= 0.0)
            continue;
        const bool teases = tile.hasAnyExtraFlag || tile.isHighestPaying[reel];
        m_outcomeTables[reel].add(tile, weight);
        // With a teaser multiplier of 2.5, an exciting tile's weight of 4 becomes 10; a plain one
        // keeps 4.
        m_teaserTables[reel].add(tile, teases ? weight * m_teaserMultiplier : weight);
    }
}

const SlotTile* TileGenerator::generateTile(int reel, bool teaser) const {
    return (teaser ? m_teaserTables : m_outcomeTables)[reel].generateRandomTile();
}

SimulationTile TileGenerator::generateSimulationTile(int reel, bool teaser) const {
    return generateSimulationTileFromSlotTile(generateTile(reel, teaser));
}

SimulationTile TileGenerator::generateSimulationTileFromSlotTile(const SlotTile* tile) const {
    SimulationTile landed{.tile = tile};
    if (const auto* heights = tile->flags.getStackHeights())
        landed.height = RandomNumberGenerator::pick(*heights);
    if (tile->flags.multiplier)
        landed.multiplier = generateMultiplierValue(*tile);
    return landed;
}

int TileGenerator::generateMultiplierValue(const SlotTile& tile) const {
    const double draw = RandomNumberGenerator::getRandomNumber(0.0, kPercent);
    double sum = 0.0;
    for (const auto& [value, percent] : tile.flags.multiplier->percentByValue) {
        sum += percent;
        // With 50 percent for 2 and then 30 for 3, a draw of 60 gives 3, and 80 or more falls
        // through to 1.
        if (sum > draw)
            return value;
    }
    return 1;
}

SimulationTile TileGenerator::generateShortTile(int reel) const {
    SimulationTile landed = generateSimulationTile(reel, false);
    // Draws the whole tile again, not just the height, so the reel needs a tile that can land one
    // row high or this does not end.
    while (landed.height != 1)
        landed = generateSimulationTile(reel, false);
    return landed;
}

void TileGenerator::reGenerateMysteryReplacingSlotTile() {
    if (m_hasMysteryTiles && !m_mysteryReplacers.empty())
        m_mysteryReplacingTile = m_mysteryReplacers.generateRandomTile();
}

SimulationTile TileGenerator::generateMysteryReplacingSimulationTile() const {
    // Each call draws height and multiplier anew for the shared tile, which must have been chosen
    // since the tables were last built.
    return generateSimulationTileFromSlotTile(m_mysteryReplacingTile);
}

} // namespace zx
